#pragma once

#include "game/config/Forward.h"

namespace MyScript {

struct DashBaseStats {
    float Distance = 0.0f;
    float Duration = 0.0f;
    float Cooldown = 0.0f;

    /// Seconds between two after-images, and how long each one stays.
    float GhostingInterval = 0.0f;
    float GhostingTime = 0.0f;

    void Read(Engine::ConfigReader& in);
};

/// In a file, just the preset's name. Leaving it out means no shake.
struct CameraShakeStats {
    bool HasCameraShake = false;
    CameraShakeType Type = CameraShakeType::None;

    void Trigger() const;
    void Read(Engine::ConfigReader& in);
};

struct EnemyRoomValueStats {
    int NormalRoomValue = 0;
    int HardRoomValue = 0;
    int ExtremeRoomValue = 0;
    int BossRoomValue = 0;

    void Read(Engine::ConfigReader& in);
};

struct EnemyClassValueStats {
    int LightEnemyValue = 0;
    int MediumEnemyValue = 0;
    int HeavyEnemyValue = 0;
    int SpecialEnemyValue = 0;
    int CommanderEnemyValue = 0;
    int BossEnemyValue = 0;

    void Read(Engine::ConfigReader& in);
};

struct CharacterBaseStats {
    float MaximumHealth = 0.0f;
    float MovementSpeed = 0.0f;
    float Armor = 0.0f;

    void Read(Engine::ConfigReader& in);
};

/// An enemy's basic attack. Percentages here and everywhere are whole: 10 means 10 %.
struct EnemyBaseStats {
    float Damage = 0.0f;

    /// Attacks per second.
    float AttackSpeed = 0.0f;
    float AttackRange = 0.0f;
    float CriticalChance = 0.0f;
    float CriticalDamage = 0.0f;

    void Read(Engine::ConfigReader& in);
};

struct PowerupStat {
    PowerupType Type{};
    int Level = 0;

    void Read(Engine::ConfigReader& in);
};

/// What a hero, or one of its lasting levels, adds to the level-up offers.
struct PowerupBaseStats {
    int AdditionalPowerupReRoll = 0;
    int AdditionalPowerupCount = 0;
    int AdditionalPowerupCardOption = 0;
    std::vector<PowerupStat> StartingPowerups;
    std::vector<PowerupType> IgnorePowerups;

    void Read(Engine::ConfigReader& in);
};

struct GameStatsConfiguration {
    /// The k of the armour curve, under which armour removes the share k·armour / (k·armour + 1) of a hit.
    float ArmorCalculationMultiplier = 0.01f;

    /// Shared by all heroes.
    CharacterBaseStats PlayerBaseStats;
    int DefaultRevivalTimes = 0;

    int MinimapIconDefaultSize = 0;

    /// Seconds until a held widget starts repeating, and between two repeats.
    float UIHoldThreshold = 0.0f;
    float UIHoldTriggerInterval = 0.0f;

    void Read(Engine::ConfigReader& in);
};

} // namespace MyScript
