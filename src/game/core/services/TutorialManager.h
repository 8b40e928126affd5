#pragma once

#include "engine/scene/Component.h"
#include "game/config/Forward.h"

namespace MyScript {

/// Holds the tutorial's current step, and shows each step's text as a toast that a tap dismisses.
/// Whoever owns the moment triggers the step.
class TutorialManager final : public Engine::Singleton<TutorialManager> {
public:
    TutorialManager();

    static TutorialStateType CurrentState() { return Instance()._currentState; }

    /// Outside the dungeon the step is always `None`. A change is published before it is stored.
    static void SetCurrentState(TutorialStateType state);

    /// Does nothing outside the tutorial difficulty.
    static void TriggerTutorial(TutorialStateType state);

    static std::string GetDescriptionLocalizeTerm(TutorialStateType state);
    static std::string GetDescriptionTranslationText(TutorialStateType state);
    static float GetDescriptionDuration(TutorialStateType state);

    float DurationPerCharacter = 0.1f;

private:
    void OnEnable() override;

    TutorialStateType _currentState = TutorialStateType::None;
};

} // namespace MyScript
