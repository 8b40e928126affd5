/*
 * Draws the widget's skin, then over it either a camera's picture or the share of a sprite that
 * the fill amount leaves.
 */
#include "engine/ui/Image.h"

#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/ui/Brush.h"

namespace Engine {
namespace {

Rect Fitted(Vec2 shape, const Rect& box) {
    if (shape.X <= 0.0f || shape.Y <= 0.0f) return box;
    // The smaller ratio wins: a shape of 200 by 100 in a box of 100 by 100 is scaled by 0.5 and
    // centred at 100 by 50.
    return Rect::Around(box.Centre(), shape * std::min(box.Width() / shape.X, box.Height() / shape.Y));
}

} // namespace

void Image::Draw(Brush& brush) const {
    Widget::Draw(brush);
    if (Picture) {
        brush.Picture(*Picture, ContentRect());
        return;
    }
    const float amount = Clamp01(FillAmount);
    if (!Sprite || amount <= 0.0f) return;

    const Rect box = Stretches ? ContentRect() : Fitted(Art::BoxOf(Sprite), ContentRect());
    switch (Fill) {
        case FillMethod::Horizontal:
            brush.Image(Sprite, box, {.Tint = Tint, .Part = {{0, 0}, {amount, 1}}, .Detail = Detail});
            break;
        case FillMethod::Vertical:
            // Parts count from the top, so a quarter from the bottom starts at 0.75.
            brush.Image(Sprite, box, {.Tint = Tint, .Part = {{0, 1 - amount}, {1, 1}}, .Detail = Detail});
            break;
        case FillMethod::Radial: brush.RadialImage(Sprite, box, amount, Tint); break;
    }
}

} // namespace Engine
