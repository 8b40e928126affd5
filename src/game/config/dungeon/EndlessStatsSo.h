#pragma once

#include <array>

#include "game/config/RewardTables.h"

namespace MyScript {

struct EndlessStatsSo {
    NESTED_NAMED_ENUM(StatType, Health = 0, Armor = 1, Damage = 2, AttackSpeed = 3);

    /// A number for each stat. In a file, those left out are 0.
    struct StatTable {
        std::array<float, 4> Values{};

        float operator[](StatType type) const { return Values[static_cast<std::size_t>(type)]; }
        void Read(Engine::ConfigReader& in);
    };

    struct EnemySpawnInterval {
        /// The least and the most seconds between two enemies of one kind.
        Vec2 Interval;
        float RewardMultiplier = 1.0f;
        bool InstantSpawn = false;

        /// The most of this class alive at once, and on one floor.
        int LimitQuantity = 0;
        int TotalQuantity = 0;

        void Read(Engine::ConfigReader& in);
    };

    FlatMap<EnemyClassType, EnemySpawnInterval> EnemySpawnIntervals;
    float TimeSpawnPerFloor = 0.0f;
    StatTable MeleeBaseStats;
    StatTable RangedBaseStats;

    // Percentages.
    FlatMap<EnemyClassType, StatTable> EnemyClassStatsModifications;
    float EnemyAbilityCooldownIncrement = 0.0f;
    StatTable FloorStatIncrement;
    StatTable PhaseStatIncrement;
    StatTable PenaltyStatIncrementPerTick;

    float PenaltyTickRate = 0.0f;
    ExperienceRewardsStats ExperienceRewards;
    CurrencyRewardsStats CurrencyRewards;

    void Read(Engine::ConfigReader& in);
};

} // namespace MyScript
