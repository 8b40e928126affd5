/*
 * Moves a list of shared countdowns forward and then drops those that have ended or whose owner is
 * gone. Cancelling only sets a flag, so callbacks may cancel countdowns while the list is being
 * walked.
 */
#include "engine/scene/Countdown.h"

#include "engine/scene/Time.h"

namespace Engine {

void Countdown::Advance(float seconds) {
    if (!IsRunning()) return;

    Elapsed += seconds;
    const bool isOver = Elapsed + Time::Tolerance >= Duration;
    // The last tick sees exactly the full duration: 0.9 of 1.0 plus a step of 0.3 gives 1.2, cut
    // back to 1.0.
    if (isOver) Elapsed = Duration;
    if (Tick) Tick(*this);

    // The tick may have cancelled this very countdown.
    if (!isOver || HasEnded) return;
    // Set before the callback, which therefore finds this countdown no longer running.
    HasEnded = true;
    if (Complete) Complete();
}

std::shared_ptr<Countdown> CountdownList::Start(const Object& owner, float seconds) {
    auto countdown = _countdowns.emplace_back(std::make_shared<Countdown>());
    countdown->Owner = owner.Id();
    countdown->Duration = seconds;
    return countdown;
}

void CountdownList::Advance() {
    // Walked by index because a callback that starts a countdown may reallocate the vector.
    for (std::size_t i = 0, count = _countdowns.size(); i < count; ++i) {
        Countdown& countdown = *_countdowns[i];
        const float seconds = countdown.UsesRealTime ? Time::RealDelta() : Time::Delta();
        if (seconds > 0.0f) countdown.Advance(seconds);
    }
    std::erase_if(_countdowns, [](const auto& countdown) { return !countdown->IsRunning(); });
}

void CountdownList::CancelAll() {
    for (const auto& countdown : _countdowns) countdown->HasEnded = true;
}

void CountdownList::CancelAll(const Object& owner) {
    for (const auto& countdown : _countdowns) {
        if (countdown->Owner == owner.Id()) countdown->HasEnded = true;
    }
}

} // namespace Engine
