/*
 * Draws one sprite through a box around its pivot, whose corners also carry the flips.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Art.h"

namespace Engine {

Rect SpriteRenderer::LocalBox() const {
    // A flip makes the size negative: (2, 1) with pivot (0.5, 0) and `FlipX` runs from x = 1 to x
    // = -1, and `Upright` then mirrors the drawing.
    const Vec2 size = (Size ? *Size : Art::SizeOf(Sprite)) * Vec2{FlipX ? -1.0f : 1.0f, FlipY ? -1.0f : 1.0f};
    return {-Pivot * size, size - Pivot * size};
}

Rect SpriteRenderer::Bounds() const {
    constexpr float RoomForOutline = 0.1f;
    return WorldBounds(LocalBox()).Grown(RoomForOutline);
}

void SpriteRenderer::Draw(Painter& painter, const View& view) const {
    painter.Image(Sprite, view.WorldToScreen * Placement() * Upright(LocalBox()),
                  {.Tint = Tint * ClipTint, .Blend = Blend, .Flash = FlashColor.Faded(Flash), .Outline = Outline});
}

} // namespace Engine
