/*
 * Runs coroutines as stacks of nested routines, of which only the innermost is resumed. Awaiting a
 * routine pushes it onto the stack, and awaiting a Wait records when to go on and leaves the
 * resume loop. The scheduler resumes clock waits and frame-end waits in separate passes, and frees
 * finished or stopped runs after the second.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Time.h"

namespace Engine {

/// A started routine, together with the routines that it is waiting inside.
struct RoutineRun {
    ObjectId Owner;
    std::vector<Routine> Stack;
    Wait Waiting;
    std::uint64_t WaitingSinceFrame = 0;
    bool IsWaiting = false;
    bool IsStopped = false;

    RoutineRun() = default;
    RoutineRun(const RoutineRun&) = delete;

    // Inner routines may refer to the locals of outer ones, so they go first.
    ~RoutineRun() {
        while (!Stack.empty()) Stack.pop_back();
    }

    bool IsRunning() const { return !IsStopped && !Stack.empty(); }

    void Push(Routine routine) {
        // The awaits find their run through this pointer.
        routine._frame.promise().Run = this;
        Stack.push_back(std::move(routine));
    }

    void Resume() {
        IsWaiting = false;
        while (IsRunning() && !IsWaiting) {
            // The handle is copied because resuming may push an inner routine and reallocate the
            // stack. When the innermost one finishes, the loop goes straight on with its caller,
            // without waiting a frame.
            const Routine::Frame innermost = Stack.back()._frame;
            innermost.resume();
            if (innermost.done()) Stack.pop_back();
        }
    }

    bool IsDue() const {
        // The frame check holds even a wait of 0 seconds until the next frame.
        if (Waiting.Clock == Wait::Kind::FrameEnd || WaitingSinceFrame == Time::FrameCount()) return false;
        const double now = Waiting.Clock == Wait::Kind::GameTime ? Time::Now() : Time::RealNow();
        return now + Time::Tolerance >= Waiting.Until;
    }
};

void Routine::await_suspend(Frame caller) {
    // The stack takes over the frame, and the loop in Resume starts it once the caller has
    // suspended.
    caller.promise().Run->Push(std::move(*this));
}

void Wait::await_suspend(Routine::Frame caller) const {
    RoutineRun& run = *caller.promise().Run;
    run.Waiting = *this;
    run.WaitingSinceFrame = Time::FrameCount();
    run.IsWaiting = true;
}

Wait NextFrame() {
    return WaitRealSeconds(0.0);
}
Wait WaitSeconds(double seconds) {
    return {Wait::Kind::GameTime, Time::Now() + seconds};
}
Wait WaitRealSeconds(double seconds) {
    return {Wait::Kind::RealTime, Time::RealNow() + seconds};
}
Wait EndOfFrame() {
    return {Wait::Kind::FrameEnd};
}

Routine WaitUntil(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() {
    // Only a flag is set, since the routine may be the one now executing and its frame must not be
    // destroyed under it.
    if (const auto run = _run.lock()) run->IsStopped = true;
}

Routine RoutineHandle::operator co_await() const {
    // A handle whose run has been freed counts as not running, so the wait ends at its first test.
    return WaitUntil([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle RoutineScheduler::Start(Routine routine, const Object& owner) {
    // A copy of the pointer, because the routine may start others during Resume and reallocate the
    // list.
    const auto run = _runs.emplace_back(std::make_shared<RoutineRun>());
    run->Owner = owner.Id();
    run->Push(std::move(routine));
    run->Resume();
    return RoutineHandle(run);
}

void RoutineScheduler::StopAll(const Object& owner) {
    for (const auto& run : _runs) {
        if (run->Owner == owner.Id()) run->IsStopped = true;
    }
}

void RoutineScheduler::ResumeDue() {
    for (std::size_t i = 0, count = _runs.size(); i < count; ++i) {
        if (RoutineRun& run = *_runs[i]; run.IsDue()) run.Resume();
    }
}

void RoutineScheduler::ResumeAtFrameEnd() {
    // The count is fixed beforehand, so a routine started in this pass that waits for the frame's
    // end goes on in the next one.
    for (std::size_t i = 0, count = _runs.size(); i < count; ++i) {
        if (RoutineRun& run = *_runs[i]; run.Waiting.Clock == Wait::Kind::FrameEnd) run.Resume();
    }
    std::erase_if(_runs, [](const auto& run) { return !run->IsRunning(); });
}

} // namespace Engine
