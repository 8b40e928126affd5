#pragma once

#include "game/config/Forward.h"

namespace MyScript {

/// How one spawn differs from its kind. The defaults are those of a room's wave.
struct EnemySpawnStats {
    /// Of its maximum health.
    float StatsMultiplier = 1.0f;
    bool ShouldGiveReward = true;
    float ExperienceRewardMultiplier = 1.0f;
    float CurrencyRewardMultiplier = 1.0f;
    bool ShouldGiveItemReward = true;
    float ScaleMultiplier = 1.0f;

    /// An ability's offspring, which pay nothing unless the file says so.
    void Read(Engine::ConfigReader& in);
};

} // namespace MyScript
