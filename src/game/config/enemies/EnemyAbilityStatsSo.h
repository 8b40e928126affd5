#pragma once

#include <memory>

#include "game/config/SharedRecords.h"

namespace MyScript {

/// What every ability's configuration has. In a file, "Type" says which variant the rest of the entry is.
struct EnemyAbilityStatsSo {
    virtual ~EnemyAbilityStatsSo() = default;

    EnemyAbilityType Type = EnemyAbilityType::None;
    float Cooldown = 0.0f;

    /// In a file, the range is the attack range unless "UseRange" is given.
    bool UseRangeTheSameAsAttackRange = false;
    float UseRange = 0.0f;

    /// For a teleport: it plays its two clips. Without them it fades out and in, this long each way.
    bool HasCustomAnimation = false;
    float OptionalAnimationDuration = 0.0f;

    bool RequireTargetToCast = true;

    /// Uses in one life. 0 is no limit.
    int CastTimesLimit = 0;

    /// It is never chosen, and acts once when the enemy dies.
    bool UseOnDeath = false;

    /// It is usable at or below this percentage of the enemy's health.
    float MinimumHpPercentageRequired = 100.0f;

    static std::shared_ptr<const EnemyAbilityStatsSo> ReadVariant(Engine::ConfigReader& in);

protected:
    virtual void ReadOwn(Engine::ConfigReader& in) = 0;
};

/// What every enemy learns on the hardest difficulties.
struct DefaultEnemyAbilities {
    std::shared_ptr<const EnemyAbilityStatsSo> DefaultDashAbility;
    std::shared_ptr<const EnemyAbilityStatsSo> DefaultSuicideAbility;

    static DefaultEnemyAbilities Load();
    void Read(Engine::ConfigReader& in);
};

} // namespace MyScript
