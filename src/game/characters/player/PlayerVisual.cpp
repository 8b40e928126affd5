/*
 * Keeps the HUD portrait in step with the hero, both when the character is initialised and when
 * another is picked in the selection. It also switches the hero's look around a teleport and its
 * hit collider around a run.
 */
#include "game/characters/player/PlayerVisual.h"

#include "engine/physics/Collider.h"
#include "game/characters/MyCharacter.h"
#include "game/characters/player/PlayerReference.h"
#include "game/core/Events.h"
#include "game/frontend/CharacterSelectionManager.h"

namespace MyScript {
namespace {

void ShowPortrait(const PlayerStatsSo& hero) {
    PlayerReference::Instance().Panel.PlayerInfoImage->Sprite = hero.Icon;
}

} // namespace

void PlayerVisual::Initialization(const CharacterStatsSo& characterStatsSo) {
    MyCharacterVisual::Initialization(characterStatsSo);
    // The cast is unchecked, so callers must pass a `PlayerStatsSo`.
    ShowPortrait(static_cast<const PlayerStatsSo&>(characterStatsSo));
}

void PlayerVisual::OnEnable() {
    using namespace Events;
    Listen<CharacterSelectionCharacterSelected>([](const CharacterSelectionCharacterSelected& selected) {
        ShowPortrait(CharacterSelectionManager::Instance().CharacterTypeStatsSos.At(selected.CharacterType));
    });
    Listen<DungeonOnTeleportStarted>([this] { ToggleVisual(VisualType::Invisible); });
    Listen<DungeonOnTeleportEnded>([this] { ToggleVisual(VisualType::Visible); });
    // Generation enables the collider and a reset disables it, so it is off between a reset and
    // the next dungeon.
    Listen<DungeonOnAfterGenerated>([this] { _myCharacter->HitCollider->SetEnabled(true); });
    Listen<GameManagerResetGame>([this] { _myCharacter->HitCollider->SetEnabled(false); });
}

} // namespace MyScript
