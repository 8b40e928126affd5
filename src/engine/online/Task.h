#pragma once

#include <memory>
#include <optional>
#include <variant>

#include "engine/scene/Routine.h"

namespace Engine {

/// The outcome of an online call. It always arrives, and holds a value only if the service said that the call
/// succeeded: a refusal, a time-out and an answer that makes no sense all give nothing.
///
///     const auto user = co_await cloud.SignIn(code);
///     if (!user) ...
///
/// Copies share one outcome. The call goes on when the last of them is dropped.
template <class T = std::monostate>
class Task {
public:
    Task() : _state(std::make_shared<State>()) {}

    static Task Failed() {
        Task task;
        task.Finish(std::nullopt);
        return task;
    }

    bool IsDone() const { return _state->IsDone; }
    const std::optional<T>& Result() const { return _state->Result; }

    void Finish(std::optional<T> result) const { *_state = {true, std::move(result)}; }

    bool await_ready() const { return IsDone(); }
    void await_suspend(Routine::Frame caller) const {
        WaitUntil([state = _state] { return state->IsDone; }).await_suspend(caller);
    }
    std::optional<T> await_resume() const { return Result(); }

private:
    struct State {
        bool IsDone = false;
        std::optional<T> Result;
    };

    std::shared_ptr<State> _state;
};

} // namespace Engine
