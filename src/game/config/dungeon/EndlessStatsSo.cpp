/*
 * Reads the balance of the endless mode: spawn timing and limits by enemy class, base stats, the
 * increments on top of them, and the rewards. The whole record is read first and then checked
 * across its tables. Each real enemy class must appear in both class tables.
 */
#include "game/config/dungeon/EndlessStatsSo.h"

#include "engine/storage/Config.h"

namespace MyScript {

void EndlessStatsSo::StatTable::Read(Engine::ConfigReader& in) {
    // The member's name is the key and its value is the index, so `StatType` has to stay within 0
    // to 3 to fit the array. A new stat needs a larger array too.
    for (const StatType type : Engine::Members<StatType>())
        in.Optional(Engine::NameOf(type), Values[static_cast<std::size_t>(type)]);
}

void EndlessStatsSo::EnemySpawnInterval::Read(Engine::ConfigReader& in) {
    in.Required("Interval", Interval);
    in.Required("RewardMultiplier", RewardMultiplier);
    in.Optional("InstantSpawn", InstantSpawn);
    in.Required("LimitQuantity", LimitQuantity);
    in.Required("TotalQuantity", TotalQuantity);
    // Equal ends are allowed and give a fixed interval: (2, 2) passes, while (0, 3) and (3, 2)
    // fail.
    in.Check(Interval.X > 0.0f && Interval.X <= Interval.Y, "Interval", "must rise from above 0");
}

void EndlessStatsSo::Read(Engine::ConfigReader& in) {
    in.Required("EnemySpawnIntervals", EnemySpawnIntervals);
    in.Required("TimeSpawnPerFloor", TimeSpawnPerFloor);
    in.Required("MeleeBaseStats", MeleeBaseStats);
    in.Required("RangedBaseStats", RangedBaseStats);
    in.Required("EnemyClassStatsModifications", EnemyClassStatsModifications);
    in.Required("EnemyAbilityCooldownIncrement", EnemyAbilityCooldownIncrement);
    in.Required("FloorStatIncrement", FloorStatIncrement);
    in.Required("PhaseStatIncrement", PhaseStatIncrement);
    in.Required("PenaltyStatIncrementPerTick", PenaltyStatIncrementPerTick);
    in.Required("PenaltyTickRate", PenaltyTickRate);
    in.Required("ExperienceRewards", ExperienceRewards);
    in.Required("CurrencyRewards", CurrencyRewards);

    in.Check(TimeSpawnPerFloor > 0.0f, "TimeSpawnPerFloor", "must be above 0");
    in.Check(PenaltyTickRate > 0.0f, "PenaltyTickRate", "must be above 0");
    for (const EnemyClassType type : Engine::Members<EnemyClassType>()) {
        // `None` is no real class, so neither table has to list it.
        if (type == EnemyClassType::None) continue;
        in.Check(EnemySpawnIntervals.Contains(type), "EnemySpawnIntervals", fmt::format("lacks {}", type));
        in.Check(EnemyClassStatsModifications.Contains(type), "EnemyClassStatsModifications",
                 fmt::format("lacks {}", type));
    }
    // This has to follow the loop, which has already made sure that there is an entry for the boss
    // to look up.
    in.Check(EnemySpawnIntervals.At(EnemyClassType::Boss).InstantSpawn, "EnemySpawnIntervals.Boss",
             "must be InstantSpawn, or a boss floor can pass without its boss");
}

} // namespace MyScript
