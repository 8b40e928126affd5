/*
 * Starts countdowns in the scene's timer list and keeps only a weak pointer to each, so a handle
 * whose countdown is gone behaves like an ended one.
 */
#include "engine/scene/Timer.h"

#include "engine/scene/Scene.h"

namespace Engine {

Timer Timer::Start(const Object& owner, float seconds, std::function<void()> onComplete,
                   std::function<void(float)> onTick) {
    const auto countdown = Scene::Current().Timers().Start(owner, seconds);
    countdown->Complete = std::move(onComplete);
    if (onTick) countdown->Tick = [onTick = std::move(onTick)](const Countdown& self) { onTick(self.Elapsed); };
    return Timer(countdown);
}

void Timer::CancelAll() {
    Scene::Current().Timers().CancelAll();
}
void Timer::CancelAll(const Object& owner) {
    Scene::Current().Timers().CancelAll(owner);
}

bool Timer::IsRunning() const {
    const auto countdown = _countdown.lock();
    return countdown && countdown->IsRunning();
}

float Timer::Remaining() const {
    const auto countdown = _countdown.lock();
    // A timer of 3 s that has run 1.2 s gives 1.8; an ended or empty handle gives 0.
    return countdown && countdown->IsRunning() ? countdown->Duration - countdown->Elapsed : 0.0f;
}

void Timer::Cancel() {
    // Only marks the countdown, without calling Complete.
    if (const auto countdown = _countdown.lock()) countdown->HasEnded = true;
}

} // namespace Engine
