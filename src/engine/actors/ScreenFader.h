#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// Covers the screen over this many real seconds.
struct FadeInEvent : Event<FadeInEvent> {
    float Duration;
};

/// Uncovers it.
struct FadeOutEvent : Event<FadeOutEvent> {
    float Duration;
};

/// Takes the cover to any opacity.
struct FadeEvent : Event<FadeEvent> {
    float Duration;
    float TargetAlpha;
};

/// A cover over its parent that follows the fade events, from whatever opacity it has. Its children fade with it.
/// It stops fingers from the moment it starts to cover until it is half gone.
///     Ui::Add<ScreenFader>(Canvas::Root(), "Fader", {.Anchor = Anchor::Fill});
class ScreenFader final : public Widget {
public:
    /// It starts clear. Set `Alpha` to 1 for one that covers the screen until the first fade.
    ScreenFader();

private:
    void OnEnable() override;
    void Update() override;

    void FadeTo(float alpha, float seconds);

    std::optional<float> _target;
    float _speed = 0.0f;
};

} // namespace Engine
