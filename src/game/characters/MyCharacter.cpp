/*
 * Readies a character for each new life by resetting its parts in turn, and passes pauses on to
 * the engine's character.
 */
#include "game/characters/MyCharacter.h"

#include "engine/actors/HealthBar.h"
#include "game/characters/MyCharacterHealth.h"
#include "game/characters/MyCharacterMovement.h"
#include "game/characters/MyCharacterVisual.h"
#include "game/characters/MyStatusEffect.h"
#include "game/core/GameManager.h"

namespace MyScript {

void MyCharacter::Initialization(const CharacterStatsSo& characterStatsSo) {
    const auto iconSize = static_cast<float>(GameManager::Instance().GameStatsConfiguration.MinimapIconDefaultSize);
    // Dividing by the node's own scale cancels it, so icons look equally large on all characters.
    // An icon size of 3 on a node scaled by 2 gives 1.5.
    MinimapObj->SetLocalScale(iconSize / GetNode().LocalScale().X);

    _health->Revive();
    _health->MyInitialization(characterStatsSo);
    _movement->Initialization();
    // Must follow the health, because the visual enables the hit collider only if `IsDead` is
    // already false again.
    _visual->Initialization(characterStatsSo);
    _statusEffect->RemoveAllEffects();
    MinimapObj->SetActive(true);
}

void MyCharacter::TogglePause(bool isPaused) {
    using enum Engine::CharacterCondition;
    if (Character->Condition() != Dead) Character->SetCondition(isPaused ? Paused : Normal);
}

void MyCharacter::OnCreate() {
    OriginalScale = GetNode().LocalScale();
    HealthBar = GetNode().Find<Engine::HealthBar>();
}

} // namespace MyScript
