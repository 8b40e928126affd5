#pragma once

#include "engine/base/Signal.h"

namespace Engine {

/// The wait between two uses of something. Its owner advances it.
class Cooldown {
public:
    /// Seconds. A change also counts for a refill that is under way.
    float RefillDuration = 1.0f;

    Signal<> OnReady;

    bool IsReady() const { return !_isRefilling; }
    float Remaining() const { return _isRefilling ? std::max(RefillDuration - _counted, 0.0f) : 0.0f; }

    /// From 1 when it starts to 0 when it is ready.
    float RemainingShare() const { return RefillDuration > 0.0f ? Remaining() / RefillDuration : 0.0f; }

    void Start();
    void Advance(float seconds);

    /// Makes it ready now.
    void Finish();

private:
    float _counted = 0.0f;
    bool _isRefilling = false;
};

} // namespace Engine
