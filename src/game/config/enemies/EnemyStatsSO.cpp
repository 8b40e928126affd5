/*
 * Reads one kind of enemy with its body and its abilities, and searches the whole table for kinds
 * that split back into themselves. `Read` checks what a single entry can show.
 * `FindEndlessSplitter` follows children by name through the table, so it needs every kind to be
 * loaded first.
 */
#include "game/config/enemies/EnemyStatsSO.h"

#include "engine/storage/Config.h"
#include "game/config/enemies/EnemyAbilityVariants.h"

namespace MyScript {
namespace {

/// Steering stops within one unit of the target.
constexpr float ShortestMeleeReach = 1.25f;

// The cast gives null for other abilities, which are skipped. A splitter into its own kind is left
// out too, because `SplitterTimes` bounds its generations.
std::vector<EnemyNameType> OtherKindsSplitInto(const EnemyStatsSO& kind) {
    std::vector<EnemyNameType> kinds;
    for (const auto& ability : kind.AbilityStatsSo) {
        const auto* splitter = dynamic_cast<const EnemyAbilitySplitterStatsSo*>(ability.get());
        if (splitter && !splitter->UseTheSameEnemy()) kinds.push_back(*splitter->EnemyStatsSo);
    }
    return kinds;
}

} // namespace

void EnemyBodyStats::Read(Engine::ConfigReader& in) {
    in.Required("Size", Size);
    in.Required("Radius", Radius);
    in.Optional("Mass", Mass);
    in.Optional("Gait", Gait);
    in.Required("Motion", Motion);
    in.Required("WindUp", WindUp);
    in.Check(WindUp > 0.0f, "WindUp", "must be above 0");
}

void EnemyStatsSO::Read(Engine::ConfigReader& in) {
    in.Required("ClassType", ClassType);
    in.Required("RangeType", RangeType);
    in.Required("Body", Body);
    in.Required("CharacterBaseStats", CharacterBaseStats);
    in.Required("EnemyBaseStats", EnemyBaseStats);
    in.Required("ExperienceRewardsStats", ExperienceRewardsStats);
    in.Required("CurrencyRewardsStats", CurrencyRewardsStats);
    in.Optional("ItemRewardsStats", ItemRewardsStats);
    in.Optional("HasDeathAnimation", HasDeathAnimation);
    const bool hasShot = in.Optional("ProjectileStatsSO", ProjectileStatsSO);
    in.Entry("AbilityStatsSo", [&](Engine::ConfigReader& list) {
        list.EachElement([&](Engine::ConfigReader& entry) {
            AbilityStatsSo.push_back(EnemyAbilityStatsSo::ReadVariant(entry));
            // `IsBoss()` depends on `ClassType`, which therefore has to be read before this list.
            // Checking on `entry` ties the failure to the ability at fault.
            entry.Check(!IsBoss() || AbilityStatsSo.back()->Type != EnemyAbilityType::Splitter, "Type",
                        "is a split, which no boss may have");
        });
    });

    in.Check(ClassType != EnemyClassType::None, "ClassType", "must name a class");
    // Works both ways: a ranged kind without a shot fails, and so does any other kind with one.
    in.Check(hasShot == (RangeType == EnemyRangeType::Range), "ProjectileStatsSO",
             "goes with the RangeType Range, and only with it");
    in.Check(RangeType != EnemyRangeType::Melee || EnemyBaseStats.AttackRange >= ShortestMeleeReach,
             "EnemyBaseStats.AttackRange", fmt::format("must be at least {} for a melee attack", ShortestMeleeReach));
}

std::optional<EnemyNameType> FindEndlessSplitter(const FlatMap<EnemyNameType, EnemyStatsSO>& kinds) {
    for (const auto& [name, kind] : kinds) {
        std::vector<EnemyNameType> descendants = OtherKindsSplitInto(kind);
        // The list grows while it is walked, hence the index: `push_back` may move the elements.
        // If A splits into B and B into A, the list for A goes from {B} to {B, A}, and the second
        // step returns A.
        for (std::size_t i = 0; i < descendants.size(); ++i) {
            if (descendants[i] == name) return name;
            for (const EnemyNameType child : OtherKindsSplitInto(kinds.At(descendants[i]))) {
                // Adding each kind once makes the walk end even in a loop that does not include
                // `name`. The members of such a loop are found when their own turn comes.
                if (!Engine::Contains(descendants, child)) descendants.push_back(child);
            }
        }
    }
    return std::nullopt;
}

} // namespace MyScript
