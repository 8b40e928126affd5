#pragma once

#include "engine/render/Painter.h"
#include "engine/ui/Widget.h"

namespace Engine {

/// The painter as one widget sees it: in that widget's own units, and as faint as it is.
class Brush {
public:
    Brush(Painter& painter, const Affine& toPixels, float opacity)
        : _painter(painter), _toPixels(toPixels), _scale(toPixels.AxisX.Length()), _opacity(opacity) {}

    void Shape(Rect box, Skin skin);
    void Fill(const Rect& box, float radius, Color color) { RoundedRect(box, radius, {.Fill = color}); }
    void Image(Sprite sprite, const Rect& box, ImageStyle style = {});
    void RadialImage(Sprite sprite, const Rect& box, float amount, Color tint);
    void Glyph(char32_t character, Vec2 pen, float size, Color color, float grow);
    void Picture(const class Camera& camera, const Rect& box);

private:
    void RoundedRect(const Rect& box, float radius, const ShapeStyle& style);
    Color Faded(Color color) const { return color.WithAlpha(color.A * _opacity); }

    /// Before any rotation.
    Rect InPixels(const Rect& box) const;

    Painter& _painter;
    Affine _toPixels;
    float _scale;
    float _opacity;
};

} // namespace Engine
