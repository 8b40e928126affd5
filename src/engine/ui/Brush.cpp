/*
 * Converts shapes, images and glyphs from a widget's own units into painter calls in pixels, and
 * multiplies the alpha of their colours by the widget's opacity. A skin is broken down into
 * rounded rectangles laid from back to front: halo, shadow, then body with its borders. Boxes keep
 * their unrotated size and the angle travels beside them, while plain images carry the rotation in
 * their matrix.
 */
#include "engine/ui/Brush.h"

#include "engine/render/Camera.h"

namespace Engine {

void Brush::Shape(Rect box, Skin skin) {
    if (skin.Halo > 0.0f) {
        // A little wider than it shows, so that no seam opens between it and the edge.
        RoundedRect(box, skin.Radius,
                    {.Border = skin.Edge.WithAlpha(skin.Edge.A * 0.22f), .BorderWidth = skin.Halo + 1.0f});
        // The halo takes its room from inside the box. A halo of 4 leaves 92 by 32 of a 100 by 40
        // box, and the radius drops by the same 4 so that the corners stay concentric.
        box = box.Grown(-skin.Halo);
        skin.Radius -= skin.Halo;
    }
    constexpr Color ShadowColor = Color::Hex(0x0d0914, 0.45f);
    // Painted before the body, so only the part that sticks out below remains visible.
    if (skin.Shadow > 0.0f) Fill(box.Moved({0.0f, skin.Shadow}), skin.Radius, ShadowColor);

    if (skin.OutlineWidth > 0.0f && skin.EdgeWidth > 0.0f) {
        // The edge is laid on wider, and the outline covers its outer part, so that no seam shows between them.
        const float inset = skin.OutlineWidth * 0.5f;
        // With an outline of 3 and an edge of 2, the inset is 1.5 and this border 3.5 wide. It
        // covers depths 1.5 to 5, the outline then covers 0 to 3, and exactly 2 units of edge
        // remain.
        RoundedRect(box.Grown(-inset), skin.Radius - inset, {skin.Fill, skin.Edge, inset + skin.EdgeWidth});
        RoundedRect(box, skin.Radius, {.Border = skin.Outline, .BorderWidth = skin.OutlineWidth});
    } else if (skin.OutlineWidth > 0.0f) {
        RoundedRect(box, skin.Radius, {skin.Fill, skin.Outline, skin.OutlineWidth});
    } else if (skin.EdgeWidth > 0.0f) {
        RoundedRect(box, skin.Radius, {skin.Fill, skin.Edge, skin.EdgeWidth});
    } else if (skin.Fill.A > 0.0f) {
        Fill(box, skin.Radius, skin.Fill);
    }
}

void Brush::RoundedRect(const Rect& box, float radius, const ShapeStyle& style) {
    if (box.IsEmpty()) return;
    // A plain unrotated rectangle needs no corners, border or angle, so it takes the simpler
    // painter call.
    if (radius <= 0.0f && style.BorderWidth == 0.0f && _toPixels.AxisX.Y == 0.0f) {
        _painter.Fill(InPixels(box), Faded(style.Fill));
        return;
    }
    // Callers subtract insets from the radius and may arrive below zero, which means square
    // corners here.
    _painter.RoundedRect(InPixels(box), std::max(radius, 0.0f) * _scale, _toPixels.AxisX.Angle(),
                         {Faded(style.Fill), Faded(style.Border), style.BorderWidth * _scale});
}

void Brush::Image(Sprite sprite, const Rect& box, ImageStyle style) {
    style.Tint = Faded(style.Tint);
    // The inner matrix maps the unit square onto the box, and the outer one takes that to pixels.
    _painter.Image(sprite, _toPixels * Affine::From(box.Min, 0.0f, box.Size()), style);
}

void Brush::RadialImage(Sprite sprite, const Rect& box, float amount, Color tint) {
    _painter.RadialImage(sprite, InPixels(box), amount, Faded(tint));
}

void Brush::Glyph(char32_t character, Vec2 pen, float size, Color color, float grow) {
    _painter.Glyph(character, _toPixels.Point(pen), size * _scale, Faded(color), grow * _scale);
}

void Brush::Picture(const Camera& camera, const Rect& box) {
    camera.Paint(_painter, InPixels(box));
}

Rect Brush::InPixels(const Rect& box) const {
    // Only the centre goes through the whole transform; the size is merely scaled. Callers must
    // pass the angle on separately if the result is to turn.
    return Rect::Around(_toPixels.Point(box.Centre()), box.Size() * Vec2{_scale, _toPixels.AxisY.Length()});
}

} // namespace Engine
