#pragma once

#include "game/config/SharedRecords.h"
#include "game/config/enemies/EnemyAbilityStatsSo.h"

namespace MyScript {

struct DifficultyStats {
    /// Names of files in assets/graphs.
    std::vector<std::string> LevelGraphs;

    /// Scales `Damage`, `Health` and `Armor` for bosses.
    float BossStatsMultiplier = 1.0f;

    // Percentages that every enemy gains.
    float Damage = 0.0f;
    float Health = 0.0f;
    float AttackSpeed = 0.0f;
    float MovementSpeed = 0.0f;
    float Armor = 0.0f;
    float AnimationSpeedIncrement = 0.0f;
    float AbilityCooldownReduction = 0.0f;

    EnemyClassValueStats BonusBronze;
    EnemyRoomValueStats BonusGold;
    int CharacterProgressionBonus = 0;
    float ChestCurrencyRewardMultiplier = 1.0f;

    void Read(Engine::ConfigReader& in);
};

struct DifficultyStatsSo {
    /// What every enemy learns on the hardest difficulties.
    DefaultEnemyAbilities DefaultAbilities = DefaultEnemyAbilities::Load();

    std::vector<DifficultyType> SpecialDifficulties;
    FlatMap<DifficultyType, DifficultyStats> DifficultyStatsList;

    void Read(Engine::ConfigReader& in);
};

} // namespace MyScript
