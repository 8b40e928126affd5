/*
 * Counts time up from `Start` and signals once when the refill ends.
 */
#include "engine/actors/Cooldown.h"

#include <utility>

#include "engine/scene/Time.h"

namespace Engine {

void Cooldown::Start() {
    _counted = 0.0f;
    _isRefilling = true;
}

void Cooldown::Advance(float seconds) {
    if (!_isRefilling) return;
    _counted += seconds;
    if (Remaining() <= Time::Tolerance) Finish();
}

void Cooldown::Finish() {
    // The flag is cleared before the signal, so a listener may call `Start` again at once.
    if (std::exchange(_isRefilling, false)) OnReady.Emit();
}

} // namespace Engine
