/*
 * Keeps the one selected hero and lets events carry a change to the panel: a portrait press sets
 * the selection, which triggers the changed event, which brings ShowHero. Going into the dungeon
 * spawns that hero from the pool, and returning to the selection despawns it. SpawnHero uses the
 * hero's stats without a test, so a hero must be selected by then; ValidateCharacterSelection
 * reports when none is.
 */
#include "game/frontend/CharacterSelectionManager.h"

#include "engine/actors/Players.h"
#include "engine/ui/ScrollList.h"
#include "game/characters/player/Player.h"
#include "game/core/GameManager.h"
#include "game/core/GetManager.h"
#include "game/core/events/FlowEvents.h"
#include "game/core/ui/UIManager.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/frontend/HeroDescription.h"

namespace MyScript {
namespace {

/// Far from any floor, until the generator puts the hero at the entrance.
constexpr Vec2 WaitingPlace{1000.0f, 1000.0f};

void AddSkillRow(const PlayerStatsSo& hero) {
    auto& run = DungeonRealtimeData::Instance();
    auto& row = Engine::Pool::Spawn(UIManager::ImageTextHorizontalReference, *run.CharacterSpecialSkillInfoContent);
    row.IconImage->Sprite = hero.Icon;
    row.Text->SetText("0");
    row.SetActive(false);
    // The row waits hidden under its hero's type, where the run can look it up.
    run.CharacterSpecialSkillInfoReference[hero.Type] = row;
}

} // namespace

void CharacterSelectionManager::OnEnable() {
    using namespace Events;
    Listen<MainMenuOnStateChanged>(
        [this](const auto& step) { Panel.Obj->SetActive(step.NewState == MainMenuState::CharacterSelection); });
    Listen<CharacterSelectionCharacterChanged>([this] { ShowHero(); });
    Listen<MainMenuOnIntoTheDungeonButtonClicked>([this] { SpawnHero(); });
    Listen<MainMenuReturnToCharacterSelection>([this] { DespawnHero(); });
}

void CharacterSelectionManager::OnStart() {
    // Lives until the method returns, so the first selection below still falls within it.
    const GameManager::SetUpScope setUp;
    for (const auto& [hero, portrait] : Panel.PortraitUIReferences) {
        portrait.Image->Sprite = CharacterTypeStatsSos.At(hero).Icon;
        // The hero is captured by value because the handler outlives the loop.
        portrait.Button->OnClick.Connect(*this, [this, hero = hero] { OnPortraitButtonPressed(hero); });
        AddSkillRow(CharacterTypeStatsSos.At(hero));
    }

    // Some of the description is put together from translations.
    Engine::Localization::Instance().OnLanguageChanged.Connect(*this, &CharacterSelectionManager::ShowHero);
    // A press is a toggle, so this selects Lyra only while she is not yet the one selected. The
    // event it triggers fills the panel for the first time, which needs the listeners from
    // OnEnable.
    OnPortraitButtonPressed(CharacterType::Lyra);
}

void CharacterSelectionManager::SetCurrentSelectedCharacter(CharacterType hero) {
    // The new value is stored before the event goes out, so listeners read the new hero. Choosing
    // the same one again triggers nothing.
    if (std::exchange(Instance()._currentSelectedCharacter, hero) != hero)
        Events::CharacterSelectionCharacterChanged::Trigger(hero);
}

ErrorType CharacterSelectionManager::ValidateCharacterSelection() {
    if (CurrentSelectedCharacter() == CharacterType::None) return ErrorType::CharacterNotSelected;
    Events::CharacterSelectionCharacterSelected::Trigger(CurrentSelectedCharacter());
    return ErrorType::None;
}

void CharacterSelectionManager::OnPortraitButtonPressed(CharacterType hero) {
    // Pressing the selected portrait a second time leaves nobody selected.
    SetCurrentSelectedCharacter(hero == _currentSelectedCharacter ? CharacterType::None : hero);
}

void CharacterSelectionManager::ShowHero() {
    using Focus = FocusImageReference::State;
    for (const auto& [hero, portrait] : Panel.PortraitUIReferences)
        portrait.Focus->SetCurrentState(hero == _currentSelectedCharacter ? Focus::Selected : Focus::None);
    DescribeHero(Panel, GetPlayerStatsSo());
    // Back to the start of the list, so that a new hero's stats do not open where the last ones
    // were scrolled to.
    Panel.StatsPanelContent->SetPosition(0.0f);
}

void CharacterSelectionManager::SpawnHero() {
    Player& hero =
        Engine::Pool::Spawn(GetPlayerStatsSo()->HeroTemplate, WaitingPlace, &DungeonGameManager::Instance().GetNode());
    Events::CharacterSelectionOnCharacterSpawned::Trigger(&hero);
}

void CharacterSelectionManager::DespawnHero() {
    Player* hero = GetManager::Player();
    // The manager may still know a hero who is already inactive, and that one must not be
    // despawned twice.
    if (!hero || !hero->IsActive()) return;
    // Taken off the list of players before the pool gets the hero back, while its Character is
    // still in use.
    Engine::Players::Instance().Remove(*hero->Character);
    Engine::Pool::Despawn(*hero);
}

} // namespace MyScript
