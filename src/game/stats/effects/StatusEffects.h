#pragma once

#include "game/stats/effects/BaseStatusEffect.h"

namespace MyScript {

/// The newest stun sets how long the carrier is stunned, and the end of any one of them frees it.
class StunStatusEffect final : public BaseStatusEffect {
public:
    explicit StunStatusEffect(const StatusEffectBuilder& builder)
        : BaseStatusEffect(StatusEffectType::Stun, EffectType::Stun, builder) {}

private:
    void ApplyEffect() override;
    void UndoEffect() override;
};

class SlowMovementSpeedStatusEffect final : public BaseStatusEffect {
public:
    SlowMovementSpeedStatusEffect(const StatusEffectBuilder& builder, float percentage)
        : BaseStatusEffect(StatusEffectType::SlowMovementSpeed, EffectType::SlowMovementSpeed, builder),
          MovementSpeedPercentage(percentage) {}

    const float MovementSpeedPercentage;

private:
    void ApplyEffect() override;
    void UndoEffect() override { ApplyEffect(); }
};

class SlowAttackSpeedStatusEffect final : public BaseStatusEffect {
public:
    SlowAttackSpeedStatusEffect(const StatusEffectBuilder& builder, float percentage)
        : BaseStatusEffect(StatusEffectType::SlowAttackSpeed, EffectType::SlowAttackSpeed, builder),
          AttackSpeedPercentage(percentage) {}

    const float AttackSpeedPercentage;

private:
    void ApplyEffect() override;
    void UndoEffect() override { ApplyEffect(); }
};

/// Ticks each time a full interval has gathered, at most once a frame. No armour, block or critical roll applies.
class DamageOvertimeStatusEffect final : public BaseStatusEffect {
public:
    DamageOvertimeStatusEffect(const StatusEffectBuilder& builder, float damage, float interval, float dealerLifeSteal,
                               enum TargetType targetType)
        : BaseStatusEffect(StatusEffectType::DamageOvertime, EffectType::DamageOvertime, builder),
          Damage(damage),
          Interval(interval),
          DealerLifeSteal(dealerLifeSteal),
          TargetType(targetType) {}

    const float Damage;
    const float Interval;
    const float DealerLifeSteal;
    const enum TargetType TargetType;
    float IntervalCounter = 0.0f;

    /// The damage with the Pyromancer's burn bonus, while she is the hero.
    static float HandlePyromancerProgression(float damage);

private:
    void Update(float deltaTime) override;
    void DealTick();
};

/// While one is listed, the carrier's health refuses every hit.
class InvulnerableStatusEffect final : public BaseStatusEffect {
public:
    explicit InvulnerableStatusEffect(const StatusEffectBuilder& builder)
        : BaseStatusEffect(StatusEffectType::Invulnerable, EffectType::Invulnerable, builder) {}
};

} // namespace MyScript
