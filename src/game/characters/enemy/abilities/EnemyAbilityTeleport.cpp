/*
 * Teleports in two halves, paced either by the animation's events or by two fades of the sprite.
 * UseAbility starts the vanishing, HandleUsingAbility moves the enemy and starts the return, and
 * the end of that calls OnAbilityUsed.
 */
#include "game/characters/enemy/abilities/EnemyAbilityTeleport.h"

#include "engine/actors/SpriteFeedback.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyAnimation.h"
#include "game/characters/enemy/EnemyHealth.h"
#include "game/characters/enemy/abilities/EnemyAbilityManager.h"

namespace MyScript {

void EnemyAbilityTeleport::UseAbility() {
    EnemyAbility::UseAbility();
    if (_stats.HasCustomAnimation) {
        _enemy.Character->SetMovementState(Engine::MovementState::TeleportFrom);
    } else {
        Fade(0.0f, [this] { HandleUsingAbility(); });
    }
    if (!_stats.CanTakeDamageDuringTeleport) _enemy.EnemyHealth->DamageDisabled();
}

void EnemyAbilityTeleport::SubscribeEvent() {
    EnemyAbility::SubscribeEvent();
    WhileInUse(_enemy.EnemyAnimation->OnTeleportFromAnimationEnded, &EnemyAbilityTeleport::HandleUsingAbility);
    WhileInUse(_enemy.EnemyAnimation->OnTeleportToAnimationEnded, &EnemyAbilityTeleport::OnAbilityUsed);
}

void EnemyAbilityTeleport::HandleUsingAbility() {
    _enemy.GetNode().SetPosition(SpawnPosition(_stats.TeleportationType));
    // Called whatever CanTakeDamageDuringTeleport says, and before the second half starts, so the
    // protection covers the vanishing but not the return.
    _enemy.EnemyHealth->DamageEnabled();
    if (_stats.HasCustomAnimation) {
        _enemy.Character->SetMovementState(Engine::MovementState::TeleportTo);
    } else {
        Fade(1.0f, [this] { OnAbilityUsed(); });
    }
    ++CastTimes;
}

// An alpha of 0 hides the sprite and 1 brings it back. The routine runs on the manager and takes
// onDone over, since the fade goes on after this call has returned.
void EnemyAbilityTeleport::Fade(float alpha, std::function<void()> onDone) {
    _manager.StartRoutine(Engine::FadeSprite(_enemy.MainSprite, _stats.OptionalAnimationDuration,
                                             Engine::Palette::White.WithAlpha(alpha), std::move(onDone)));
}

} // namespace MyScript
