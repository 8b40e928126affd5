#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ease.h"
#include "engine/base/Object.h"

namespace Engine {

/// Something that takes a set time and ends with its owner: what timers and tweens both are underneath.
struct Countdown {
    ObjectId Owner;
    float Duration = 0.0f;
    float Elapsed = 0.0f;
    Ease Easing = Ease::Linear;
    bool UsesRealTime = false;
    bool HasEnded = false;
    std::function<void(const Countdown&)> Tick;
    std::function<void()> Complete;

    bool IsRunning() const { return !HasEnded && Owner.IsAlive(); }
    void Advance(float seconds);
};

/// Advances its countdowns in the order they were started. One started from a callback first moves in the next frame.
class CountdownList {
public:
    std::shared_ptr<Countdown> Start(const Object& owner, float seconds);
    void Advance();
    void CancelAll();
    void CancelAll(const Object& owner);

private:
    std::vector<std::shared_ptr<Countdown>> _countdowns;
};

} // namespace Engine
