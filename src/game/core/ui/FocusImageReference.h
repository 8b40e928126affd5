#pragma once

#include "game/core/ui/Holder.h"

namespace MyScript {

/// The marks of a chosen thing: a gold frame for the selected one, and a tick for the equipped one.
class FocusImageReference final : public Engine::Component {
public:
    enum class State { None = 0, Selected = 5, Equipped = 10, Both = 15 };

    /// Lays the marks, hidden, over a widget whose corners have this radius.
    static FocusImageReference& Build(Node& over, float radius = 16.0f);

    State CurrentState() const { return _currentState; }
    void SetCurrentState(State state);

    Ref<Node> SelectedObj;
    Ref<Node> EquippedObj;

private:
    State _currentState = State::None;
};

} // namespace MyScript
