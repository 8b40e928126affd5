/*
 * Holds back the loading of the save records until the set-up scopes that were opened have closed,
 * and keeps the top-level state in step with the menu and dungeon buttons. `OnStart` begins the
 * wait, while the handlers from `OnEnable` go through `SwitchTo`, which stores the state before it
 * announces it.
 */
#include "game/core/GameManager.h"

#include "engine/actors/Players.h"
#include "engine/base/Log.h"
#include "engine/scene/Timer.h"
#include "engine/storage/Config.h"
#include "game/characters/player/Player.h"
#include "game/core/Events.h"
#include "game/core/save/SaveSystem.h"

namespace MyScript {

GameManager::GameManager()
    : GameStatsConfiguration(Engine::LoadConfig<struct GameStatsConfiguration>("config/core/game.json")) {}

void GameManager::OnCreate() {
    const SetUpScope setUp;
}

void GameManager::OnEnable() {
    Listen<Events::DungeonRealtimeRestartButtonClicked>([this] { SwitchTo(State::Playing); });
    Listen<Events::MainMenuReturnToCharacterSelection>([this] { SwitchTo(State::Menu); });
    Listen<Events::MainMenuOnIntoTheDungeonButtonClicked>([this] { SwitchTo(State::Playing); });
    Listen<Events::GameManagerResetGame>([] { Engine::Timer::CancelAll(); });
    Listen<Events::CharacterSelectionOnCharacterSpawned>(
        [](const Events::CharacterSelectionOnCharacterSpawned& spawned) {
            Engine::Players::Instance().Add(*spawned.Player->Character);
        });
}

void GameManager::OnStart() {
    StartRoutine(LoadWhenSetUp());
}

Engine::Routine GameManager::LoadWhenSetUp() {
    // The barrier does not know who takes part. This second is what lets every one of them begin.
    co_await Engine::WaitSeconds(1.0f);
    // A scope only adds to the counters, so they are equal when none is held: 3 opened and 2
    // closed keeps waiting. They also match at 0, before anyone has begun.
    co_await Engine::WaitUntil([this] { return InitializationCounter == InitializedCounter; });
    SaveSystem::Load();
}

void GameManager::SwitchTo(State state) {
    _currentState = state;
    Events::GameManagerState::Trigger(_currentState, state);
}

} // namespace MyScript
