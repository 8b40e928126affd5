#pragma once

#include <optional>

#include "game/config/Forward.h"

namespace MyScript {

/// The look of a status effect, where it is not its kind's own.
using StatusEffectVisual = std::optional<EffectType>;

struct TimedEffectStats {
    float Duration = 0.0f;
    StatusEffectVisual Effect;

    void Read(Engine::ConfigReader& in);
};

struct StunStatusEffectStats : TimedEffectStats {
    float Chance = 0.0f;

    void Read(Engine::ConfigReader& in);
};

/// A higher percentage is a stronger slow, here and below.
struct SlowMovementSpeedStatusEffectStats : TimedEffectStats {
    float Chance = 0.0f;
    float MovementSpeedPercentage = 0.0f;

    void Read(Engine::ConfigReader& in);
};

struct SlowAttackSpeedStatusEffectStats : TimedEffectStats {
    float Chance = 0.0f;
    float AttackSpeedPercentage = 0.0f;

    void Read(Engine::ConfigReader& in);
};

struct DamageOvertimeStatusEffectStats : TimedEffectStats {
    /// Of one tick. From a weapon it is a percentage of that weapon's damage.
    float Damage = 0.0f;
    float Interval = 0.0f;

    void Read(Engine::ConfigReader& in);
};

using InvulnerableStatusEffectStats = TimedEffectStats;

/// What a weapon's hits leave on their target. In a file, an object with only the effects that it has.
struct StatusEffectStats {
    std::optional<StunStatusEffectStats> Stun;
    std::optional<SlowMovementSpeedStatusEffectStats> SlowMovementSpeed;
    std::optional<SlowAttackSpeedStatusEffectStats> SlowAttackSpeed;
    std::optional<DamageOvertimeStatusEffectStats> DamageOvertime;
    std::optional<InvulnerableStatusEffectStats> Invulnerable;

    void Read(Engine::ConfigReader& in);
};

} // namespace MyScript
