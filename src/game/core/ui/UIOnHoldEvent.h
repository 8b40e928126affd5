#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"

namespace MyScript {

/// Tells a long press from a tap, on real time. It listens to the first button on or below its node, or else to the
/// node's own widget. Scrolling a list ends a press on its rows.
class UIOnHoldEvent : public Engine::Component {
public:
    UIOnHoldEvent();

    /// Once, when a press has lasted `HoldThreshold`; then `OnHoldEvent` after every `HoldInterval`.
    std::function<void()> OnHoldStart;
    std::function<void()> OnHoldEvent;

    /// After every press, however short.
    std::function<void()> OnHoldEnd;

    float HoldThreshold;
    float HoldInterval;

    /// The latest press became a hold, so the click that ends it is not a tap.
    bool HasHeld() const { return _lastHoldEventTime.has_value(); }

private:
    void OnStart() final;
    void Update() final;

    void OnPointerDown();
    void OnPointerUp();

    bool _isHolding = false;
    double _holdStartTime = 0.0;
    std::optional<double> _lastHoldEventTime;
};

} // namespace MyScript
