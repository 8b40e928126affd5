#pragma once

#include "engine/scene/Component.h"
#include "game/config/SharedRecords.h"

namespace MyScript {

/// Starts the game once every manager is set up, and holds its top-level state.
/// Everyone else learns that state from `Events::GameManagerState`.
class GameManager final : public Engine::Singleton<GameManager> {
public:
    using State = GameState;

    /// The start-up barrier. A manager holds one of these for the length of its one-time set-up, and the save records
    /// are not loaded while any is held.
    class [[nodiscard]] SetUpScope {
    public:
        SetUpScope() { ++Instance().InitializationCounter; }
        ~SetUpScope() { ++Instance().InitializedCounter; }
        SetUpScope(const SetUpScope&) = delete;
    };

    GameManager();

    static State CurrentState() { return Instance()._currentState; }

    const struct GameStatsConfiguration GameStatsConfiguration;
    int InitializationCounter = 0;
    int InitializedCounter = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    Engine::Routine LoadWhenSetUp();
    void SwitchTo(State state);

    State _currentState = State::Menu;
};

} // namespace MyScript
