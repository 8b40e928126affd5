#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Object.h"

namespace Engine {

struct RoutineRun;

/// Work spread over frames. `Component::StartRoutine` runs it at once up to its first wait, and it ends when that
/// component is disabled. It can `co_await` the waits below, another routine, or the handle of one already started.
/// A routine takes its arguments by value and is never a capturing lambda, because it outlives the call that made it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineRun* Run = nullptr;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const {}

private:
    friend struct RoutineRun;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// What a routine is waiting for. Every wait lasts at least until the next frame, apart from `EndOfFrame`.
struct [[nodiscard]] Wait {
    enum class Kind { GameTime, RealTime, FrameEnd };

    Kind Clock = Kind::GameTime;
    double Until = 0.0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame caller) const;
    void await_resume() const {}
};

Wait NextFrame();
Wait WaitSeconds(double seconds);
Wait WaitRealSeconds(double seconds);

/// Goes on after this frame's late update, or after the next frame's if it is already that late.
Wait EndOfFrame();

/// Tests the condition at once and then every frame. Capture by reference: the waiting routine's locals stay alive.
Routine WaitUntil(std::function<bool()> condition);

/// A started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;

    /// Harmless when it has ended. A routine that stops itself runs on to its next wait, and no further.
    void Stop();

    Routine operator co_await() const;

private:
    friend class RoutineScheduler;

    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

    std::weak_ptr<RoutineRun> _run;
};

/// Resumes a scene's routines, in the order they were started.
class RoutineScheduler {
public:
    RoutineHandle Start(Routine routine, const Object& owner);
    void StopAll(const Object& owner);

    void ResumeDue();
    void ResumeAtFrameEnd();

private:
    std::vector<std::shared_ptr<RoutineRun>> _runs;
};

} // namespace Engine
