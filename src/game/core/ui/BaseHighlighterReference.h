#pragma once

#include "game/core/ui/Holder.h"

namespace MyScript {

/// A pulsing frame that draws the eye to a part of the HUD. It stands still while the game is paused.
class BaseHighlighterReference final : public Engine::Component, public Holder {
public:
    /// Lays a hidden one over a widget whose corners have this radius. Show `Obj`, then toggle it on.
    static BaseHighlighterReference& Build(Node& over, float radius = 16.0f);

    void ToggleHighlight(bool isActive);

    float FadeDuration = 1.0f;
    float ScaleMultiplier = 1.2f;
    float ScaleSpeed = 0.75f;

private:
    void Update() override;

    bool _isHighlightActive = false;
    bool _isFadingIn = true;
    float _fadeTimer = 0.0f;
};

} // namespace MyScript
