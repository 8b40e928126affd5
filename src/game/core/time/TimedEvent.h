#pragma once

#include "engine/scene/Input.h"
#include "engine/scene/Routine.h"
#include "game/config/Forward.h"

namespace Engine {
class Bar;
class Text;
} // namespace Engine

namespace MyScript {

/// A countdown to a moment on the player's wall clock. It goes on while the game is paused.
class TimedEvent {
public:
    TimedEvent(Engine::LocalTime start, Engine::LocalTime end, std::function<void()> onComplete);

    /// Shows the time left in a text, the time gone on a slider, or both, while the container is on screen.
    void SetUIReference(Node* container, Engine::Text* timeLeftText, Engine::Bar* slider);
    void UpdateUI();

    /// Completes the countdown if its end has come.
    bool IsCompleted();

    // Both take it off the manager's list. Only the first calls the action.
    void OnComplete();
    void OnKill();

    const std::string Id;
    const Engine::LocalTime StartDate;
    const Engine::LocalTime EndDate;

private:
    friend class TimeManager;

    struct UIReference {
        Ref<Node> Container;
        Ref<Engine::Text> TimeLeftText;
        Ref<Engine::Bar> Slider;
    };

    std::chrono::duration<double> Remaining() const;

    std::function<void()> _onComplete;
    std::vector<UIReference> _uiReferences;
    Engine::RoutineHandle _waiting;
};

} // namespace MyScript
