/*
 * Runs the tutorial as a series of steps, each with a toast and a timer. A generated tutorial
 * dungeon sets the introduction as the state, and a reset clears it. `TriggerTutorial` stores the
 * step, starts its timer and shows its text; `TutorialOnDone` then follows from the timer or from
 * the toast's callback, whichever comes first.
 */
#include "game/core/services/TutorialManager.h"

#include "engine/base/Strings.h"
#include "engine/scene/Timer.h"
#include "engine/storage/Config.h"
#include "engine/text/Localization.h"
#include "game/characters/player/Player.h"
#include "game/core/Events.h"
#include "game/core/GetManager.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/modes/DifficultyManager.h"

namespace MyScript {

TutorialManager::TutorialManager() {
    Engine::ConfigReader::Open("config/core/tutorial.json", [this](Engine::ConfigReader& in) {
        in.Required("DurationPerCharacter", DurationPerCharacter);
        // Toast and step lengths are multiples of this, so zero would leave them no time at all.
        in.Check(DurationPerCharacter > 0.0f, "DurationPerCharacter", "must be above 0");
    });
}

void TutorialManager::OnEnable() {
    Listen<Events::GameManagerResetGame>([] { SetCurrentState(TutorialStateType::None); });
    Listen<Events::DungeonOnAfterGenerated>([] {
        if (DifficultyManager::IsTutorial()) SetCurrentState(TutorialStateType::Introduction);
    });
}

void TutorialManager::SetCurrentState(TutorialStateType state) {
    if (!DungeonGameManager::IsInDungeon()) {
        // The step is cleared here without an event, and setting the current step again publishes
        // none either.
        state = TutorialStateType::None;
    } else if (state != CurrentState()) {
        Events::TutorialOnStateChanged::Trigger(CurrentState(), state);
    }
    Instance()._currentState = state;
}

void TutorialManager::TriggerTutorial(TutorialStateType state) {
    if (!DifficultyManager::IsTutorial()) return;
    SetCurrentState(state);

    // Every step lasts as long as the introduction, whatever its own text.
    const float stepSeconds = 1.1f * GetDescriptionDuration(TutorialStateType::Introduction);
    const auto finish = [state] { Events::TutorialOnDone::Trigger(state); };
    // At 0.1 seconds a character, an introduction of 40 characters shows for 4 seconds and makes
    // this wait 4.4.
    auto timer = Engine::Timer::Start(*GetManager::Player(), stepSeconds, finish);

    // Ends the step ahead of time. The running check and the cancel make sure that
    // `TutorialOnDone` is not published twice for one step, for instance when the toast is
    // dismissed after the timer has run out.
    const auto finishEarly = [timer, finish]() mutable {
        if (!timer.IsRunning()) return;
        timer.Cancel();
        finish();
    };
    // The toast lasts as long as its own text needs, which can differ from the length of the step.
    Events::ToastDisplayer::Trigger(GetDescriptionLocalizeTerm(state), true, LayoutPositionType::MiddleTop, true,
                                    GetDescriptionDuration(state), finishEarly);
}

std::string TutorialManager::GetDescriptionLocalizeTerm(TutorialStateType state) {
    return fmt::format("UI/Tutorial/{}/Description", state);
}

std::string TutorialManager::GetDescriptionTranslationText(TutorialStateType state) {
    return Engine::Localization::Translate(GetDescriptionLocalizeTerm(state));
}

// Measured on the translated text, so the same step can take longer in one language than in
// another.
float TutorialManager::GetDescriptionDuration(TutorialStateType state) {
    return Instance().DurationPerCharacter *
           static_cast<float>(Engine::CountCharacters(GetDescriptionTranslationText(state)));
}

} // namespace MyScript
