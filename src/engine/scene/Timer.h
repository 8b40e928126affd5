#pragma once

#include "engine/scene/Countdown.h"

namespace Engine {

/// Calls back after some game time, unless it is cancelled or its owner is destroyed first. Pooling an owner does not
/// destroy it, so a pooled object cancels its own timers.
/// This is a handle: dropping it leaves the timer running, and every call on an ended one is harmless.
class Timer {
public:
    Timer() = default;

    /// `onTick` gets the seconds elapsed so far, in every frame in which game time passes.
    static Timer Start(const Object& owner, float seconds, std::function<void()> onComplete,
                       std::function<void(float)> onTick = {});

    static void CancelAll();
    static void CancelAll(const Object& owner);

    bool IsRunning() const;
    float Remaining() const;
    void Cancel();

private:
    explicit Timer(std::weak_ptr<Countdown> countdown) : _countdown(std::move(countdown)) {}

    std::weak_ptr<Countdown> _countdown;
};

} // namespace Engine
