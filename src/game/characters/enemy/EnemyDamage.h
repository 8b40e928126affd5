#pragma once

#include "engine/scene/Component.h"
#include "game/config/SharedRecords.h"
#include "game/core/Interfaces.h"

namespace Engine {
class AIDecisionDistanceToTarget;
}

namespace MyScript {

class MyStatusEffect;
struct EnemyStatsSO;

/// An enemy's attack numbers as the run has scaled them.
struct EnemyDamageStats : EnemyBaseStats {
    void Initialization(const EnemyStatsSO& kind, const MyStatusEffect& statusEffect);

    static float GetDamage(const EnemyStatsSO& kind);
    static float GetAttackSpeed(const EnemyStatsSO& kind, const MyStatusEffect& statusEffect);
};

/// The basic attack. The brain starts it, and the three events of the attack clip carry it through.
class EnemyDamage final : public Engine::Component, public IAttackable {
public:
    enum class State { Inactive = 0, Cooldown = 5, Ready = 10, Attacking = 15 };

    void Initialization(const EnemyStatsSO& kind);

    void Attack() override;
    bool CanAttack() override;

    /// Breaks a basic attack off. A cast plays on, and a kind without an attack stays `Inactive`.
    void StopAttack() override;

    void UpdateDamageStats();
    void UpdateDamage();
    void UpdateAttackSpeed();

    /// Also tells the brain how near to go.
    void SetAttackRange(float range);
    bool IsTargetWithinRange() const;

    Engine::AIDecisionDistanceToTarget* AIDecisionDistanceToTargetMove = nullptr;
    Engine::AIDecisionDistanceToTarget* AIDecisionDistanceToTargetMoveRandom = nullptr;

    State CurrentState = State::Inactive;

    /// Seconds gathered since the last blow. Neither a stun nor a new life resets it.
    float AttackCooldownCounter = 0.0f;
    EnemyDamageStats DamageStats;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    bool HeedsAnimation() const;
    void OnAttackAnimationStarted();
    void OnAttackAnimationHit();
    void OnAttackAnimationDone();

    Enemy* _enemy = nullptr;
};

} // namespace MyScript
