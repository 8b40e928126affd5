/*
 * Pulses a gold frame by fading its alpha up and down while its scale swings. Build leaves the
 * frame transparent and hidden, and Update does nothing until ToggleHighlight turns it on. Turning
 * it off puts alpha and scale back at once.
 */
#include "game/core/ui/BaseHighlighterReference.h"

#include "engine/scene/Time.h"

namespace MyScript {

using namespace Engine;

BaseHighlighterReference& BaseHighlighterReference::Build(Node& over, float radius) {
    constexpr float Reach = 10.0f;
    const Skin glow{.Radius = radius + Reach, .Edge = Palette::Gold, .EdgeWidth = 5, .Halo = 6};
    Widget& frame = Ui::Box(over, "Highlighter", glow, {.Anchor = Anchor::Fill, .Margin = -Reach});
    frame.Alpha = 0.0f;
    frame.SetShown(false);
    return AddHolder<BaseHighlighterReference>(frame);
}

void BaseHighlighterReference::ToggleHighlight(bool isActive) {
    _isHighlightActive = isActive;
    if (isActive) return;
    Root().Alpha = 0.0f;
    GetNode().SetLocalScale(1.0f);
}

void BaseHighlighterReference::Update() {
    if (!_isHighlightActive) return;

    _fadeTimer += Time::Delta() / FadeDuration;
    Root().Alpha = _isFadingIn ? Clamp01(_fadeTimer) : 1.0f - Clamp01(_fadeTimer);
    if (_fadeTimer >= 1.0f) {
        _fadeTimer = 0.0f;
        _isFadingIn = !_isFadingIn;
    }
    // With the defaults PingPong runs from 0 to 0.2 and back, so the scale swings from 1.0 to 1.2
    // and back about every 0.53 seconds.
    GetNode().SetLocalScale(1.0f + PingPong(static_cast<float>(Time::Now()) * ScaleSpeed, ScaleMultiplier - 1.0f));
}

} // namespace MyScript
