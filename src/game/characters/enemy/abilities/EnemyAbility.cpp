/*
 * Runs the life cycle that the enemy abilities share: Cooldown counts down to Ready, a use makes
 * it Active, and OnAbilityUsed returns it to Cooldown. The abilities of one enemy share a usage
 * record on their manager, where MarkInUse writes the ID by which IsInUse recognises its own use.
 * OnDeath and Cancel lead to Inactive, which Update leaves alone.
 */
#include "game/characters/enemy/abilities/EnemyAbility.h"

#include "engine/actors/AIBrain.h"
#include "engine/scene/Time.h"
#include "engine/scene/Timer.h"
#include "engine/scene/Tween.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyAnimation.h"
#include "game/characters/enemy/EnemyDamage.h"
#include "game/characters/enemy/EnemyHealth.h"
#include "game/characters/enemy/abilities/EnemyAbilityManager.h"
#include "game/characters/enemy/abilities/EnemyHazard.h"
#include "game/core/KorvUtils.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/dungeon/modes/EndlessGameMode.h"
#include "game/dungeon/rooms/DungeonRoomManager.h"
#include "game/stats/registries/StatLedger.h"

namespace MyScript {

EnemyAbility::EnemyAbility(const EnemyAbilityStatsSo& statsSo, Enemy& enemy)
    : StatsSo(statsSo), AbilityID(KorvUtils::GetUniqueID()), _enemy(enemy), _manager(*enemy.EnemyAbilityManager) {}

bool EnemyAbility::CanUseAbility() {
    // A limit of 0 means no limit. With a limit of 2, a third use is refused because CastTimes has
    // reached 2.
    const bool isSpent = StatsSo.CastTimesLimit != 0 && CastTimes >= StatsSo.CastTimesLimit;
    if (StatsSo.UseOnDeath || isSpent || AbilityState != State::Ready) return false;
    // The threshold is an upper bound: with a requirement of 50, an enemy at 60 percent has to
    // wait, and one at exactly 50 may go on.
    if (_enemy.EnemyHealth->GetCurrentHpPercentage() > StatsSo.MinimumHpPercentageRequired) return false;

    const Node* target = _enemy.Target();
    // Without a target there is no distance to measure, so the answer rests on the configuration
    // alone.
    if (!target) return !StatsSo.RequireTargetToCast;
    const float range =
        StatsSo.UseRangeTheSameAsAttackRange ? _enemy.EnemyDamage->DamageStats.AttackRange : StatsSo.UseRange;
    return Distance(target->Position(), _enemy.GetPosition()) <= range;
}

void EnemyAbility::UseAbility() {
    MarkInUse();
    _enemy.Character->Brain->BrainActive = false;
    if (!StatsSo.HasCustomAnimation) _enemy.Character->SetMovementState(Engine::MovementState::CastingAbility);
}

void EnemyAbility::Update() {
    if (AbilityState != State::Cooldown) return;
    if (Cooldown > 0.0f) {
        Cooldown -= Engine::Time::Delta();
    } else {
        // The next wait is loaded here but stands still while the state is Ready or Active, and
        // runs only once a use has led back to Cooldown.
        AbilityState = State::Ready;
        Cooldown = GetAbilityCooldown();
    }
}

void EnemyAbility::SubscribeEvent() {
    WhileInUse(_enemy.EnemyAnimation->OnAttackAnimationHit, &EnemyAbility::OnAttackAnimationHit);
    WhileInUse(_enemy.EnemyAnimation->OnAttackAnimationDone, &EnemyAbility::OnAttackAnimationDone);
}

void EnemyAbility::OnDeath() {
    // The last act comes before Cancel, so timers, tweens and telegraphs that it leaves with this
    // ability end at once. Whatever should outlast the enemy needs another owner.
    if (StatsSo.UseOnDeath) HandleUsingAbility();
    Cancel();
}

void EnemyAbility::Cancel() {
    AbilityState = State::Inactive;
    Engine::Timer::CancelAll(*this);
    Engine::Tween::KillAll(*this);
    for (const auto& kept : _telegraphs) {
        if (EnemyHazard* telegraph = kept.Get()) telegraph->Kill();
    }
    OnCancelled();
}

float EnemyAbility::GetAbilityCooldown() const {
    float cooldown = StatsSo.Cooldown;
    // A base of 10 seconds with a reduction of 20 gives 10 - 10 * 20 / 100 = 8, and the endless
    // mode's increment is then applied to those 8.
    cooldown -= cooldown * DifficultyManager::GetCurrentDifficultyStats().AbilityCooldownReduction / 100.0f;
    if (DifficultyManager::IsEndlessMode() && !_enemy.EnemyStatsSo->IsBoss())
        cooldown = AddPercentage(cooldown, EndlessGameMode::Instance().StatsSo.EnemyAbilityCooldownIncrement);
    return cooldown;
}

void EnemyAbility::OnAbilityUsed() {
    // A late call must not go further, since another ability may hold the shared record by now and
    // would have its use cleared.
    if (!IsInUse()) return;
    AbilityState = State::Cooldown;
    if (!_enemy.EnemyHealth->IsDead()) {
        _enemy.Character->SetMovementState(Engine::MovementState::Idle);
        _enemy.Character->Brain->BrainActive = true;
    }
    _manager.UsingAbility.SetNotUsingAbility();
}

bool EnemyAbility::IsInUse() const {
    return _manager.UsingAbility.IsUsing && _manager.UsingAbility.AbilityID == AbilityID;
}

void EnemyAbility::MarkInUse() {
    AbilityState = State::Active;
    _manager.UsingAbility.SetUsingAbility(AbilityID, StatsSo);
}

void EnemyAbility::Keep(EnemyHazard& telegraph) {
    // Drops the references whose telegraphs are gone, so the list does not grow with each cast of
    // a long life.
    std::erase_if(_telegraphs, [](const auto& kept) { return !kept.Get(); });
    _telegraphs.emplace_back(telegraph);
}

Vec2 EnemyAbility::SpawnPosition(SpawnLocationType type) const {
    const DungeonRoomManager& room = *_enemy.DungeonRoomManager;
    switch (type) {
        case SpawnLocationType::NearPlayer: return room.GetSpawnPositionNearPlayer();
        case SpawnLocationType::FarPlayer: return room.GetSpawnPositionFarPlayer();
        case SpawnLocationType::Random: break;
    }
    return room.GetRandomSpawnPosition();
}

} // namespace MyScript
