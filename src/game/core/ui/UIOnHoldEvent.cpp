/*
 * Times a press from pointer down, and calls the hold callbacks from Update until the pointer goes
 * up.
 */
#include "game/core/ui/UIOnHoldEvent.h"

#include "engine/scene/Time.h"
#include "engine/ui/Controls.h"
#include "game/core/GameManager.h"

namespace MyScript {
namespace {

/// Takes a copy, because the action may refill its own holder.
void Invoke(std::function<void()> action) {
    if (action) action();
}

} // namespace

UIOnHoldEvent::UIOnHoldEvent()
    : HoldThreshold(GameManager::Instance().GameStatsConfiguration.UIHoldThreshold),
      HoldInterval(GameManager::Instance().GameStatsConfiguration.UIHoldTriggerInterval) {}

void UIOnHoldEvent::OnStart() {
    Engine::Widget* button = GetNode().FindInChildren<Engine::Button>();
    Engine::Widget& target = button ? *button : GetNode().Get<Engine::Widget>();
    target.OnPointerDown.Connect(*this, [this] { OnPointerDown(); });
    target.OnPointerUp.Connect(*this, [this] { OnPointerUp(); });
}

void UIOnHoldEvent::OnPointerDown() {
    _holdStartTime = Engine::Time::RealNow();
    _lastHoldEventTime.reset();
    _isHolding = true;
}

// Clearing the flag with the read means that a second release reports nothing. The last hold time
// is kept, so HasHeld still answers for this press until the next one begins.
void UIOnHoldEvent::OnPointerUp() {
    if (std::exchange(_isHolding, false)) Invoke(OnHoldEnd);
}

void UIOnHoldEvent::Update() {
    const double now = Engine::Time::RealNow();
    if (!_isHolding || now - _holdStartTime < HoldThreshold - Engine::Time::Tolerance) return;

    // With a threshold of 0.5 and an interval of 0.1, a press at 10.0 calls OnHoldStart at 10.5
    // and OnHoldEvent from 10.6 on.
    if (!_lastHoldEventTime) {
        _lastHoldEventTime = now;
        Invoke(OnHoldStart);
    } else if (now - *_lastHoldEventTime >= HoldInterval - Engine::Time::Tolerance) {
        // Counts from this frame, so a late frame delays later events instead of causing several
        // at once.
        _lastHoldEventTime = now;
        Invoke(OnHoldEvent);
    }
}

} // namespace MyScript
