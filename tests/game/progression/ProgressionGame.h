/*
 * Gives the progression tests a game with a fixed hero and difficulty, chosen on construction and
 * again after each restart.
 */
#pragma once

#include "game/TestGame.h"
#include "game/core/Events.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/frontend/CharacterSelectionManager.h"
#include "game/frontend/MainMenuManager.h"

namespace MyScript {

/// The game with the Knight chosen, on the normal difficulty.
class ProgressionGame : public TestGame {
public:
    static constexpr CharacterType Hero = CharacterType::Knight;

    ProgressionGame() { Choose(); }

    void Restart() {
        Step();
        TestGame::Restart();
        Choose();
    }

    void GoTo(MainMenuState step) {
        // Relies on the order of MainMenuState and moves forward only; at or past the wanted step
        // it does nothing.
        while (MainMenuManager::CurrentState() < step) {
            // Chosen again on this step, so that the tap on the next button carries on with the
            // Normal difficulty.
            if (MainMenuManager::CurrentState() == MainMenuState::DifficultySelection) Choose();
            Tap("MenuNextButton");
            Run(0.3f);
        }
    }

    /// From the menu's first step.
    void StartRun() { TestGame::StartRun(Hero, DifficultyType::Normal); }

private:
    static void Choose() {
        CharacterSelectionManager::SetCurrentSelectedCharacter(Hero);
        DifficultyManager::SetCurrentDifficulty(DifficultyType::Normal);
    }
};

} // namespace MyScript
