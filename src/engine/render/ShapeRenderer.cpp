/*
 * Draws discs, bars and rectangles all as one rounded rectangle, which differs only in size and
 * corner radius. The setters just fill in the public fields, and `LocalBox` derives from them the
 * box that both culling and drawing use.
 */
#include "engine/render/ShapeRenderer.h"

namespace Engine {

ShapeRenderer& ShapeRenderer::SetDisc(float radius, Color fill) {
    return SetBar(Vec2{radius, radius} * 2.0f, fill);
}

ShapeRenderer& ShapeRenderer::SetRectangle(Vec2 size, Color fill, float cornerRadius) {
    Size = size;
    Tint = fill;
    CornerRadius = cornerRadius;
    return *this;
}

ShapeRenderer& ShapeRenderer::SetBorder(float width, Color color) {
    BorderWidth = width;
    BorderColor = color;
    return *this;
}

Rect ShapeRenderer::LocalBox() const {
    // The pivot is taken of the full size, so the left edge stays put as the fill shrinks. Size
    // (2, 1), a centred pivot and a fill of 0.25 give (-1, -0.5) to (-0.5, 0.5).
    const Vec2 corner = -Pivot * Size;
    return {corner, corner + Size * Vec2{Clamp01(FillAmount), 1.0f}};
}

Rect ShapeRenderer::Bounds() const {
    return WorldBounds(LocalBox());
}

void ShapeRenderer::Draw(Painter& painter, const View& view) const {
    const Affine toScreen = view.WorldToScreen * Placement();
    const Vec2 stretch{toScreen.AxisX.Length(), toScreen.AxisY.Length()};
    // The smaller stretch keeps corners round and borders even when the axes scale differently.
    const float scale = std::min(stretch.X, stretch.Y);
    const Rect box = LocalBox();
    painter.RoundedRect(Rect::Around(toScreen.Point(box.Centre()), box.Size() * stretch), CornerRadius * scale,
                        toScreen.AxisX.Angle(),
                        {.Fill = Tint, .Border = BorderColor, .BorderWidth = BorderWidth * scale, .Blend = Blend});
}

} // namespace Engine
