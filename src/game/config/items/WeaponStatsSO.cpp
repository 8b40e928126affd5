/*
 * Reads a weapon on top of the common item fields, and supplies the extra lines of its popup. The
 * weapon's kind is not a key of its own: it is found among the item's types, and then decides
 * which further keys are required.
 */
#include "game/config/items/WeaponStatsSO.h"

#include "engine/storage/Config.h"
#include "game/items/projectiles/ProjectileManager.h"

namespace MyScript {
namespace {

/// Enemies stop a unit short of the hero, and a melee weapon has to reach them there.
constexpr float LeastRange = 1.25f;

// The first type that shares its name with a `WeaponKind` wins, so the order in the file counts if
// there are several. With no match the function relies on `Fail` not returning.
WeaponKind KindAmong(const std::vector<ItemType>& types, const Engine::ConfigReader& in) {
    for (const ItemType type : types) {
        if (const auto kind = Engine::ParseEnum<WeaponKind>(Engine::NameOf(type))) return *kind;
    }
    in.Fail("Types", "must name a kind of weapon");
}

} // namespace

std::vector<ItemBaseStatsSo::CustomStatValue> WeaponStatsSO::GetOtherStatsValue() const {
    if (Kind != WeaponKind::ProjectileBook) return {};
    // Looked up when the popup asks and not during `Read`, so the projectiles must be loaded by
    // then.
    const int count = ProjectileManager::GetProjectileStatsSo(Projectile).BaseStats.ProjectileCount;
    return {{"Stat/Weapon/ProjectileCount/Title", {static_cast<float>(count)}}};
}

std::vector<ItemBaseStatsSo::CustomStatValue> WeaponStatsSO::GetStatusEffectStatsValue() const {
    std::vector<CustomStatValue> lines;
    // An effect that the weapon lacks adds no line. Damage over time is handled apart, because it
    // shows damage, interval and duration and no chance.
    const auto addChance = [&](const char* term, const auto& effect) {
        if (effect) lines.push_back({term, {effect->Chance, effect->Duration}});
    };
    addChance("Stat/Status Effect/Stun", StatusEffectStats.Stun);
    addChance("Stat/Status Effect/Slow Attack Speed", StatusEffectStats.SlowAttackSpeed);
    addChance("Stat/Status Effect/Slow Movement Speed", StatusEffectStats.SlowMovementSpeed);
    if (const auto& burn = StatusEffectStats.DamageOvertime)
        lines.push_back({"Stat/Status Effect/Damage Overtime", {burn->Damage, burn->Interval, burn->Duration}});
    return lines;
}

void WeaponStatsSO::Read(Engine::ConfigReader& in) {
    // Has to come first: the kind is found in `Types`, and the last check needs `WeaponStats`.
    ItemBaseStatsSo::Read(in);
    Kind = KindAmong(Types, in);
    WeaponSprite = Sprite(fmt::format("weapons/{}", ItemEnumName));
    in.Required("WeaponSoundType", WeaponSoundType);
    in.Required("EffectColor", EffectColor);
    in.Optional("StatusEffectStats", StatusEffectStats);

    // Relies on the order of `WeaponKind`: the melee kinds must stand at or before `Dagger`.
    const bool isMelee = Kind <= WeaponKind::Dagger;
    if (isMelee) {
        in.Required("MoveToTargetTime", MoveToTargetTime);
        in.Required("ReturnToPlayerTime", ReturnToPlayerTime);
    }
    if (Kind == WeaponKind::Hammer) in.Required("HammerExplosionLocalScale", HammerExplosionLocalScale);
    if (Kind == WeaponKind::ProjectileBook) in.Required("Projectile", Projectile);

    // Exactly one of the two types must be present, and it must agree with the kind. Naming both
    // or neither fails.
    in.Check(Is(ItemType::MeleeWeapon) == isMelee && Is(ItemType::RangeWeapon) != isMelee, "Types",
             "must say MeleeWeapon or RangeWeapon, as its kind is");
    // Applies to ranged weapons as well. A missing Range counts as 0 and fails, as 1.2 does, while
    // 1.25 passes.
    in.Check(WeaponStats.ValueOr(WeaponStatType::Range).Value >= LeastRange, "WeaponStats",
             fmt::format("needs a Range of at least {}", LeastRange));
}

} // namespace MyScript
