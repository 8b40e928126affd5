/*
 * Runs an enemy's basic attack as a small state machine and keeps its scaled numbers current.
 * `Update` turns Cooldown into Ready once enough time has gathered, and `Attack` then only puts
 * the character into its attacking movement state. The clip's events do the rest: the first marks
 * the attack as under way, the second deals the blow and restarts the cooldown, the third returns
 * the character to idle. Changes to buffs, slows and the endless penalty recompute the numbers in
 * between.
 */
#include "game/characters/enemy/EnemyDamage.h"

#include "engine/actors/AIDecisions.h"
#include "engine/scene/Time.h"
#include "game/characters/MyStatusEffect.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyAnimation.h"
#include "game/characters/enemy/EnemyScaling.h"
#include "game/characters/enemy/EnemyStrike.h"
#include "game/characters/enemy/abilities/EnemyAbilityManager.h"
#include "game/core/events/DungeonEvents.h"
#include "game/core/events/StatEvents.h"
#include "game/dungeon/modes/DifficultyManager.h"

namespace MyScript {
namespace {

/// Damage grows with the rooms cleared this many times more slowly than health does.
constexpr float RoomIncrementDivisor = 1.75f;

/// The share of its range that an enemy closes to, so that one step of the hero does not put it out of reach.
constexpr float ApproachShare = 0.8f;

} // namespace

void EnemyDamageStats::Initialization(const EnemyStatsSO& kind, const MyStatusEffect& statusEffect) {
    // Copies all the base numbers first; the two scaled ones then replace their copies. The other
    // way round, the scaling would be lost.
    EnemyBaseStats::operator=(kind.EnemyBaseStats);
    Damage = GetDamage(kind);
    AttackSpeed = GetAttackSpeed(kind, statusEffect);
}

float EnemyDamageStats::GetDamage(const EnemyStatsSO& kind) {
    return EnemyScaling(kind, EnemyScaling::StatType::Damage, kind.EnemyBaseStats.Damage)
        .ByBuff(OtherBuffStatType::EnemyAttackDamage)
        .ByDifficulty(DifficultyManager::GetCurrentDifficultyStats().Damage)
        .ByRoomsCleared(RoomIncrementDivisor)
        .Value();
}

float EnemyDamageStats::GetAttackSpeed(const EnemyStatsSO& kind, const MyStatusEffect& statusEffect) {
    EnemyScaling speed(kind, EnemyScaling::StatType::AttackSpeed, kind.EnemyBaseStats.AttackSpeed);
    speed.ByPercent(DifficultyManager::GetCurrentDifficultyStats().AttackSpeed);
    // Slows add up without a cap, so a sum above 100 could push the speed below zero. The floor
    // turns that into 0, at which the cooldown does not finish.
    return std::max(speed.ByPercent(-statusEffect.SlowAttackSpeedPercentage()).Value(), 0.0f);
}

void EnemyDamage::Initialization(const EnemyStatsSO& kind) {
    UpdateDamageStats();
    // Needs the range that the line above has just loaded, and passes it on to the brain's
    // decisions.
    SetAttackRange(DamageStats.AttackRange);
    CurrentState = kind.RangeType == EnemyRangeType::None ? State::Inactive : State::Cooldown;
}

void EnemyDamage::Attack() {
    // `CurrentState` stays Ready here and changes when the clip's first event arrives.
    if (CanAttack()) _enemy->Character->SetMovementState(Engine::MovementState::Attacking);
}

bool EnemyDamage::CanAttack() {
    return CurrentState == State::Ready && IsTargetWithinRange() && _enemy->Character->IsNormal() &&
           !_enemy->EnemyAbilityManager->UsingAbility.IsUsing;
}

void EnemyDamage::StopAttack() {
    // The gathered seconds are kept. An attack broken off before its blow has a full counter, so
    // it is ready again at the next update unless the speed has dropped.
    if (CurrentState != State::Inactive) CurrentState = State::Cooldown;
    // A cast has a movement state of its own, so it fails this test and plays on.
    if (_enemy->Character->MovementState() == Engine::MovementState::Attacking)
        _enemy->Character->SetMovementState(Engine::MovementState::Idle);
}

void EnemyDamage::UpdateDamageStats() {
    DamageStats.Initialization(*_enemy->EnemyStatsSo, _enemy->GetMyStatusEffect());
}

// Renews the damage alone and leaves range and attack speed as they are.
void EnemyDamage::UpdateDamage() {
    DamageStats.Damage = EnemyDamageStats::GetDamage(*_enemy->EnemyStatsSo);
}

void EnemyDamage::UpdateAttackSpeed() {
    DamageStats.AttackSpeed = EnemyDamageStats::GetAttackSpeed(*_enemy->EnemyStatsSo, _enemy->GetMyStatusEffect());
}

void EnemyDamage::SetAttackRange(float range) {
    DamageStats.AttackRange = range;
    // With a range of 5, the enemy closes in to 4, while the random movement is measured against
    // the full 5. Both decisions must be set before the first call.
    AIDecisionDistanceToTargetMove->Distance = ApproachShare * range;
    AIDecisionDistanceToTargetMoveRandom->Distance = range;
}

bool EnemyDamage::IsTargetWithinRange() const {
    const Node* target = _enemy->Target();
    // Without a target the answer is no. A target exactly at the range still counts.
    return target && Distance(_enemy->GetPosition(), target->Position()) <= DamageStats.AttackRange;
}

void EnemyDamage::OnCreate() {
    _enemy = &GetNode().Get<Enemy>();
    _enemy->EnemyAnimation->OnAttackAnimationStarted.Connect(*this, &EnemyDamage::OnAttackAnimationStarted);
    _enemy->EnemyAnimation->OnAttackAnimationHit.Connect(*this, &EnemyDamage::OnAttackAnimationHit);
    _enemy->EnemyAnimation->OnAttackAnimationDone.Connect(*this, &EnemyDamage::OnAttackAnimationDone);
    // A slow that comes or goes during a cooldown counts at once, because the seconds gathered are
    // weighed against the new speed.
    _enemy->GetMyStatusEffect().OnSlowAttackSpeedChanged.Connect(*this, &EnemyDamage::UpdateAttackSpeed);
}

void EnemyDamage::OnEnable() {
    Listen<Events::StatsOnEnemyAttackDamageChanged>([this] { UpdateDamageStats(); });
    Listen<Events::GameModeEndlessOnPenaltyTicked>([this] { UpdateDamage(); });
}

void EnemyDamage::Update() {
    // Time gathers in Cooldown only. At an attack speed of 0.5 it takes 2 seconds, since 2 * 0.5
    // reaches 1.
    if (CurrentState != State::Cooldown) return;
    AttackCooldownCounter += Engine::Time::Delta();

    // Multiplied out, so that an enemy slowed to a stop simply never gets there.
    if ((AttackCooldownCounter + Engine::Time::Tolerance) * DamageStats.AttackSpeed >= 1.0f)
        CurrentState = State::Ready;
}

// A cast raises the same events as a basic attack. Without this test, a cast would also land a
// basic blow and restart the cooldown.
bool EnemyDamage::HeedsAnimation() const {
    return CurrentState != State::Inactive && !_enemy->EnemyAbilityManager->UsingAbility.IsUsing;
}

void EnemyDamage::OnAttackAnimationStarted() {
    if (HeedsAnimation()) CurrentState = State::Attacking;
}

void EnemyDamage::OnAttackAnimationHit() {
    if (!HeedsAnimation()) return;

    const EnemyStatsSO& kind = *_enemy->EnemyStatsSo;
    const bool isMelee = kind.RangeType == EnemyRangeType::Melee;
    Node* target = _enemy->Target();
    // A missed attack costs no cooldown: the state goes back to Ready and the counter stays full.
    // Only melee checks the range again here, so a shot is fired even at a target that has moved
    // out of reach.
    if (!target || (isMelee && !IsTargetWithinRange())) {
        CurrentState = State::Ready;
        return;
    }

    // State and counter are set before the blow, so that a change of state which the blow sets off
    // is not overwritten.
    CurrentState = State::Cooldown;
    AttackCooldownCounter = 0.0f;
    if (isMelee) {
        EnemyStrike(*_enemy).Hit(*target);
    } else {
        EnemyStrike::Shoot(*_enemy, *target, kind.ProjectileStatsSO);
    }
}

// Does not ask `HeedsAnimation`, because a finished cast has to return to idle too.
void EnemyDamage::OnAttackAnimationDone() {
    _enemy->Character->SetMovementState(Engine::MovementState::Idle);
}

} // namespace MyScript
