/*
 * Makes the enemy leap to the spot where its target stood at take-off and strike a circle there on
 * landing. HandleUsingAbility starts one jump, and OnJumpSlamAnimationEnded lands it and either
 * sets a timer for the next or ends the use. The tween and the timer belong to the ability, so
 * Cancel stops both.
 */
#include "game/characters/enemy/abilities/EnemyAbilityJumpSlam.h"

#include "engine/actors/CharacterOrientation.h"
#include "engine/scene/Timer.h"
#include "engine/scene/Tween.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyAnimation.h"
#include "game/characters/enemy/EnemyCollision.h"
#include "game/characters/enemy/EnemyStrike.h"
#include "game/characters/enemy/EnemyVisual.h"
#include "game/characters/enemy/abilities/AbilityEffects.h"
#include "game/characters/enemy/abilities/CastingCircle.h"
#include "game/core/services/SoundManager.h"

namespace MyScript {

void EnemyAbilityJumpSlam::HandleUsingAbility() {
    const Node* target = _enemy.Target();
    // This also ends a series early when the target is gone between two jumps.
    if (!target) return OnAbilityUsed();

    ++CastTimes;
    _targetPosition = target->Position();
    Keep(CastingCircle::Place(_targetPosition, _stats.DamageRadius, _stats.JumpDuration));
    _enemy.Orientation->Face(_targetPosition);
    SetAirborne(true);

    // It covers the ground early and comes down late, so the drop is on the circle.
    const auto fly = [this, start = _enemy.GetPosition()](float progress) {
        // Halfway through the jump OutQuad gives 0.75, so three quarters of the ground is already
        // covered.
        _enemy.GetNode().SetPosition(Engine::Lerp(start, _targetPosition, Eased(Engine::Ease::OutQuad, progress)));
        _enemy.EnemyVisual->ShowJump(_stats.JumpForce, progress);
    };
    Engine::Tween::Run(*this, _stats.JumpDuration, fly).OnComplete([this] { OnJumpSlamAnimationEnded(); });
}

void EnemyAbilityJumpSlam::OnAbilityUsed() {
    EnemyAbility::OnAbilityUsed();
    _numberOfJumps = 0;
}

void EnemyAbilityJumpSlam::OnJumpSlamAnimationEnded() {
    SetAirborne(false);
    _enemy.EnemyAnimation->Play(EnemyPose::Land);
    ShowBlast(_stats.SlamEffect, _targetPosition, _stats.DamageRadius);
    SoundManager::PlaySound(SoundType::JumpSlam);
    _stats.CameraShakeStats.Trigger();

    // With three jumps the count runs 1, 2, 3: the first two landings set the timer and the third
    // ends the use.
    if (++_numberOfJumps < _stats.NumberOfJumps) {
        Engine::Timer::Start(*this, _stats.TimeDelayBetweenJumps, [this] { HandleUsingAbility(); });
    } else {
        OnAbilityUsed();
    }
    EnemyStrike(_enemy, _stats.DamageMultiplier).HitCircle(_targetPosition, _stats.DamageRadius);
}

// A cancelled jump comes through here too, so it leaves the enemy neither passing, nor in the leap
// pose, nor lifted off its place.
void EnemyAbilityJumpSlam::SetAirborne(bool isAirborne) const {
    _enemy.EnemyCollision->SetPassing(isAirborne);
    _enemy.EnemyAnimation->Hold(EnemyPose::Leap, isAirborne);
    _enemy.EnemyVisual->ResetVisualContainerPosition();
}

} // namespace MyScript
