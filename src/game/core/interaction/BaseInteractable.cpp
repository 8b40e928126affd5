#include "game/core/interaction/BaseInteractable.h"

#include "engine/render/SpriteRenderer.h"

namespace MyScript {

void BaseInteractable::Highlight(bool value, bool isAuto) {
    constexpr float OutlineAlpha = 0.9f;

    // Nor does the scan put out what a tap has lit.
    if (isAuto && !CanAutoHighlight) return;
    IsHighlighted = value;
    SpriteRenderer->Outline = OutlineColor.WithAlpha(value ? OutlineAlpha : 0.0f);
}

} // namespace MyScript
