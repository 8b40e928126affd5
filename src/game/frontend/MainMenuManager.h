#pragma once

#include "engine/scene/Component.h"
#include "game/frontend/MainMenuPanel.h"

namespace MyScript {

/// Steps through the setting up of a run: hero, difficulty, permanent buffs, cards. Each step's panel belongs to its
/// own manager, and shows itself when its step is announced.
class MainMenuManager final : public Engine::Singleton<MainMenuManager> {
public:
    using State = MainMenuState;

    /// `None` during a run, and until the saves are loaded.
    static State CurrentState() { return Instance()._currentState; }

    MainMenuPanel Panel;

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnMenuNextButtonPressed();
    void OnMenuBackButtonPressed();
    void OnMenuIntoTheDungeonButtonPressed();
    void ReturnToCharacterSelection();

    /// Stays where it is, and says why, unless the check passed.
    bool Advance(ErrorType check, State next);
    void EnterStep(State step);

    State _currentState = State::None;
};

} // namespace MyScript
