/*
 * Runs the menu as a small state machine over the setup steps. The buttons call Advance or
 * EnterStep, and EnterStep stores the step, announces it and adjusts the title and the buttons.
 * Going forward requires a check to pass, while going back does not. Loading the saves and leaving
 * a run both arrive through the same return event, which resets the game and starts again at the
 * hero step.
 */
#include "game/frontend/MainMenuManager.h"

#include "engine/actors/ScreenFader.h"
#include "engine/ui/Controls.h"
#include "game/core/events/FlowEvents.h"
#include "game/core/modals/ModalManager.h"
#include "game/core/services/SoundManager.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/frontend/CharacterSelectionManager.h"
#include "game/progression/buffs/PermanentBuffManager.h"

namespace MyScript {
namespace {

/// A new player has nothing to spend yet, and is spared the last two steps.
bool IsTutorialWithNothingToSpend() {
    // Both conditions must hold: a tutorial player who already owns some of the upgrade currency
    // still goes through the remaining steps.
    return DifficultyManager::IsTutorial() &&
           CurrencyManager::GetCurrency(PermanentBuffManager::GetUpgradeCurrency()) == 0.0f;
}

} // namespace

void MainMenuManager::OnCreate() {
    Panel.MenuNextButton->OnClick.Connect(*this, &MainMenuManager::OnMenuNextButtonPressed);
    Panel.MenuBackButton->OnClick.Connect(*this, &MainMenuManager::OnMenuBackButtonPressed);
    Panel.MenuIntoTheDungeonButton->OnClick.Connect(*this, &MainMenuManager::OnMenuIntoTheDungeonButtonPressed);
}

void MainMenuManager::OnEnable() {
    using namespace Events;
    // Until this fires the state is None, so no step is announced before the saves are there.
    Listen<SaveOnLoaded>([] { MainMenuReturnToCharacterSelection::Trigger(); });
    Listen<MainMenuReturnToCharacterSelection>([this] { ReturnToCharacterSelection(); });
    // The frame follows the game's state and not the step, so entering a step does not by itself
    // bring the menu up.
    Listen<GameManagerState>(
        [this](const auto& state) { Panel.MenuObj->SetActive(state.NewState == GameState::Menu); });
}

void MainMenuManager::OnMenuNextButtonPressed() {
    switch (_currentState) {
        case State::CharacterSelection:
            Advance(CharacterSelectionManager::ValidateCharacterSelection(), State::DifficultySelection);
            break;
        case State::DifficultySelection:
            // Advance goes first and has already entered the buff step when the shortcut is
            // tested. A failed check ends the condition there, so the player stays at the
            // difficulty step with the error shown. Otherwise the shortcut goes on just as if the
            // dungeon button had been pressed.
            if (Advance(DifficultyManager::ValidateDifficultySelection(), State::PermanentBuffSelection) &&
                IsTutorialWithNothingToSpend())
                OnMenuIntoTheDungeonButtonPressed();
            break;
        case State::PermanentBuffSelection:
            Advance(PermanentBuffManager::ValidatePermanentBuffSelection(), State::PowerupCardSelection);
            break;
        default: break;
    }
}

// The hero step has nothing before it, so a press there does nothing.
void MainMenuManager::OnMenuBackButtonPressed() {
    switch (_currentState) {
        case State::DifficultySelection: return EnterStep(State::CharacterSelection);
        case State::PermanentBuffSelection: return EnterStep(State::DifficultySelection);
        case State::PowerupCardSelection: return EnterStep(State::PermanentBuffSelection);
        default: return;
    }
}

// The buffs are checked again because this is reached from two places, the card step and the
// tutorial shortcut. None is entered before the event goes out, so its listeners already find the
// menu without a step.
void MainMenuManager::OnMenuIntoTheDungeonButtonPressed() {
    if (!Advance(PermanentBuffManager::ValidatePermanentBuffSelection(), State::None)) return;
    SoundManager::PlaySound(SoundType::EnterTheDungeon);
    Events::MainMenuOnIntoTheDungeonButtonClicked::Trigger();
}

// The step is entered before the reset, so whoever handles the reset sees CharacterSelection as
// the current state. The second event must follow the first, for listeners that rely on the reset
// being done.
void MainMenuManager::ReturnToCharacterSelection() {
    EnterStep(State::CharacterSelection);
    Events::GameManagerResetGame::Trigger();
    SoundManager::PlayRandomMenuSound();
    Events::GameManagerAfterResetGame::Trigger();
    Engine::FadeEvent::Trigger(1.0f, 0.0f);
}

// The result lets a caller chain further work onto a successful move, as the difficulty step does.
bool MainMenuManager::Advance(ErrorType check, State next) {
    if (check != ErrorType::None) {
        ModalManager::CreateErrorModal(check);
        return false;
    }
    EnterStep(next);
    return true;
}

void MainMenuManager::EnterStep(State step) {
    // Stored before the announcement, so a listener that asks CurrentState gets the new step.
    _currentState = step;
    Events::MainMenuOnStateChanged::Trigger(step, step);
    // None has no title or buttons of its own, so the frame is left as it was.
    if (step == State::None) return;

    Panel.StepTitle->SetTerm(fmt::format("UI/Menu/Step/{}", step));
    // The first step shows only Next, the two middle ones show Back and Next, and the card step
    // shows Back and the dungeon button.
    Panel.MenuBackButton->SetShown(step != State::CharacterSelection);
    Panel.MenuNextButton->SetShown(step != State::PowerupCardSelection);
    Panel.MenuIntoTheDungeonButton->SetShown(step == State::PowerupCardSelection);
}

} // namespace MyScript
