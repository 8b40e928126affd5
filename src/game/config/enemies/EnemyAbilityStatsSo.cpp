/*
 * Builds enemy abilities from config, choosing the concrete class by the "Type" key. `ReadVariant`
 * creates the object, fills in what all kinds share, and leaves the remaining keys to the object's
 * own reader. The default abilities go through the same path, and each must then turn out to be of
 * the kind that its slot expects.
 */
#include "game/config/enemies/EnemyAbilityStatsSo.h"

#include "engine/storage/Config.h"
#include "game/config/enemies/EnemyAbilityVariants.h"

namespace MyScript {
namespace {

using enum EnemyAbilityType;

// A new kind of ability needs a case here. `None` falls through to the null result, which the
// caller turns into a config error.
std::shared_ptr<EnemyAbilityStatsSo> MakeVariant(EnemyAbilityType type) {
    switch (type) {
        case Teleport: return std::make_shared<EnemyAbilityTeleportStatsSo>();
        case Projectile: return std::make_shared<EnemyAbilityProjectileStatsSo>();
        case CircleCast: return std::make_shared<EnemyAbilityCircleCastStatsSo>();
        case Dash: return std::make_shared<EnemyAbilityDashStatsSo>();
        case Suicide: return std::make_shared<EnemyAbilitySuicideStatsSo>();
        case Splitter: return std::make_shared<EnemyAbilitySplitterStatsSo>();
        case JumpSlam: return std::make_shared<EnemyAbilityJumpSlamStatsSo>();
        case Summon: return std::make_shared<EnemyAbilitySummonStatsSo>();
        case LineCast: return std::make_shared<EnemyAbilityLineCastStatsSo>();
        case None: break;
    }
    return nullptr;
}

void ReadShared(Engine::ConfigReader& in, EnemyAbilityStatsSo& stats) {
    in.Optional("Cooldown", stats.Cooldown);
    // Leaving the key out is what ties the range to the attack range, so writing even the default
    // value in a file unties it.
    stats.UseRangeTheSameAsAttackRange = !in.Optional("UseRange", stats.UseRange);
    in.Optional("HasCustomAnimation", stats.HasCustomAnimation);
    in.Optional("OptionalAnimationDuration", stats.OptionalAnimationDuration);
    in.Optional("RequireTargetToCast", stats.RequireTargetToCast);
    in.Optional("CastTimesLimit", stats.CastTimesLimit);
    in.Optional("UseOnDeath", stats.UseOnDeath);
    in.Optional("MinimumHpPercentageRequired", stats.MinimumHpPercentageRequired);

    // Depends on the type already being set on the record. Dash, for example, is not in this list,
    // so a dash with `UseOnDeath` is refused.
    const bool canActOnDeath = Engine::Contains(std::array{Projectile, CircleCast, Suicide, Splitter}, stats.Type);
    in.Check(!stats.UseOnDeath || canActOnDeath, "UseOnDeath", "is set for a kind that the dead cannot use");
    in.Check(!stats.HasCustomAnimation || stats.Type == Teleport, "HasCustomAnimation",
             "is only for a teleport, or the use would never end");
}

} // namespace

std::shared_ptr<const EnemyAbilityStatsSo> EnemyAbilityStatsSo::ReadVariant(Engine::ConfigReader& in) {
    EnemyAbilityType type = None;
    in.Required("Type", type);
    const auto stats = MakeVariant(type);
    // The lines below use the pointer without another test, so they rely on a failed check not
    // returning.
    in.Check(stats != nullptr, "Type", "must name a kind of ability");

    // Must come before `ReadShared`, whose checks on death use and custom animation compare this
    // type.
    stats->Type = type;
    ReadShared(in, *stats);
    stats->ReadOwn(in);
    return stats;
}

DefaultEnemyAbilities DefaultEnemyAbilities::Load() {
    return Engine::LoadConfig<DefaultEnemyAbilities>("config/enemies/default-abilities.json");
}

void DefaultEnemyAbilities::Read(Engine::ConfigReader& in) {
    const auto read = [&](std::string_view key, EnemyAbilityType type, auto& out) {
        in.Entry(key, [&](Engine::ConfigReader& entry) { out = EnemyAbilityStatsSo::ReadVariant(entry); });
        // The pointer is tested first, so a slot that is still empty fails with this message
        // instead of being dereferenced. An ability of another kind fails too, even if it was read
        // without error.
        in.Check(out && out->Type == type, key, fmt::format("must be an ability of the type {}", type));
    };
    read("DefaultDashAbility", Dash, DefaultDashAbility);
    read("DefaultSuicideAbility", Suicide, DefaultSuicideAbility);
    // The pointer can be followed here because the read above has already refused an empty slot.
    in.Check(DefaultSuicideAbility->UseOnDeath, "DefaultSuicideAbility",
             "must be UseOnDeath, or bosses blow themselves up");
}

} // namespace MyScript
