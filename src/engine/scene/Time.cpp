/*
 * Advances real and scaled game time once a frame, then hands out the accumulated game time in
 * fixed steps.
 */
#include "engine/scene/Time.h"

namespace Engine {

void Time::SetScale(float scale) {
    Current()._scale = scale;
    Current()._easing.reset();
}

void Time::EaseScale(float target, float speed) {
    Current()._easing = {target, speed};
}

void Time::BeginFrame(float elapsed) {
    ++_frameCount;
    _realNow += elapsed;
    _realDelta = std::min(elapsed, LongestFrame);

    if (_easing) {
        constexpr float CloseEnough = 0.001f;
        _scale = Lerp(_scale, _easing->Target, std::min(1.0f, _realDelta * _easing->Speed));
        // Lands on the target exactly, and SetScale also ends the easing.
        if (std::abs(_easing->Target - _scale) <= CloseEnough) SetScale(_easing->Target);
    }

    _delta = _realDelta * _scale;
    _now += _delta;
    _unstepped += _delta;
}

bool Time::TakeFixedStep() {
    // At scale 1 a frame of 0.05 s gives three steps. The tolerance can leave _unstepped slightly
    // below zero, which the next frame makes up.
    if (_unstepped < FixedDelta - Tolerance) return false;
    _unstepped -= FixedDelta;
    return true;
}

} // namespace Engine
