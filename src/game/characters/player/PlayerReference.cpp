/*
 * Feeds the HUD widgets in `Panel` from game events. `OnEnable` subscribes the handlers: health
 * changes go to the bar and its two numbers, tutorial steps reveal and highlight single controls,
 * and dungeon generation and game reset show or hide the stick and the info box together.
 */
#include "game/characters/player/PlayerReference.h"

#include "game/core/Events.h"
#include "game/core/KorvUtils.h"
#include "game/core/ui/BaseHighlighterReference.h"
#include "game/dungeon/modes/DifficultyManager.h"

namespace MyScript {
namespace {

void Highlight(BaseHighlighterReference& highlighter, bool isOn) {
    highlighter.GetNode().SetActive(isOn);
    highlighter.ToggleHighlight(isOn);
}

} // namespace

void PlayerReference::OnEnable() {
    using namespace Events;
    Listen<PlayerOnHealthChanged>(
        [this](const PlayerOnHealthChanged& health) { ShowHealth(health.CurrentHealth, health.MaximumHealth); });
    Listen<TutorialOnStateChanged>(
        [this](const TutorialOnStateChanged& step) { FollowTutorial(step.OldState, step.NewState); });
    // In the tutorial this hides both, and `FollowTutorial` brings them back one at a time: the
    // stick at `CharacterMovement`, the info box at `Powerup`.
    Listen<DungeonOnAfterGenerated>([this] { ShowStickAndInfo(!DifficultyManager::IsTutorial()); });
    Listen<GameManagerResetGame>([this] {
        ShowStickAndInfo(false);
        Panel.DashButtonObj->SetShown(false);
    });
}

void PlayerReference::ShowHealth(float current, float maximum) const {
    // 30 of 120 health sets the slider to 0.25. A maximum of 0 would divide by zero, so the
    // current value is passed as it is.
    Panel.HealthSlider->SetValue(maximum != 0.0f ? current / maximum : current);
    Panel.CurrentHealthText->SetText(KorvUtils::NumToStr(current));
    Panel.MaximumHealthText->SetText(KorvUtils::NumToStr(maximum));
}

void PlayerReference::FollowTutorial(TutorialStateType oldState, TutorialStateType newState) const {
    // Entering a step shows its control and lights it; leaving the step only puts the light out,
    // so the control stays. Going from `CharacterMovement` to `CharacterDash` lights the dash
    // button in the first call and darkens the stick in the second. If both states equal the step,
    // the light goes off.
    const auto teach = [&](TutorialStateType step, Engine::Widget& control, BaseHighlighterReference& highlighter) {
        if (newState == step) control.SetShown(true);
        if (newState == step || oldState == step) Highlight(highlighter, oldState != step);
    };
    teach(TutorialStateType::CharacterDash, *Panel.DashButtonObj, *Panel.DashHighlighterReference);
    teach(TutorialStateType::CharacterMovement, *Panel.StationaryMovementJoystickObj,
          *Panel.StationaryMovementHighlighterReference);
    if (newState == TutorialStateType::Powerup) Panel.PlayerInfoContainer->SetShown(true);
}

void PlayerReference::ShowStickAndInfo(bool isShown) const {
    Panel.StationaryMovementJoystickObj->SetShown(isShown);
    Panel.PlayerInfoContainer->SetShown(isShown);
}

} // namespace MyScript
