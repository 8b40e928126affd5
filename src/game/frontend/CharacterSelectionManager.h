#pragma once

#include "engine/scene/Component.h"
#include "game/config/characters/PlayerStatsSo.h"
#include "game/frontend/CharacterSelectionPanel.h"

namespace MyScript {

/// Holds the chosen hero, spawns it when a run starts and puts it away on the return to the menu.
/// Every hero can be chosen from the start.
class CharacterSelectionManager final : public Engine::Singleton<CharacterSelectionManager> {
public:
    /// The choice outlasts runs. It is `None` while the player has deselected every portrait.
    static CharacterType CurrentSelectedCharacter() { return Instance()._currentSelectedCharacter; }
    static void SetCurrentSelectedCharacter(CharacterType hero);

    /// Null while no hero is chosen.
    static const PlayerStatsSo* GetPlayerStatsSo() {
        return Instance().CharacterTypeStatsSos.Find(CurrentSelectedCharacter());
    }

    static ErrorType ValidateCharacterSelection();

    FlatMap<CharacterType, PlayerStatsSo> CharacterTypeStatsSos = PlayerStatsSo::LoadAll();

    CharacterSelectionPanel Panel;

private:
    void OnEnable() override;
    void OnStart() override;

    void OnPortraitButtonPressed(CharacterType hero);
    void ShowHero();
    void SpawnHero();
    void DespawnHero();

    CharacterType _currentSelectedCharacter = CharacterType::None;
};

} // namespace MyScript
