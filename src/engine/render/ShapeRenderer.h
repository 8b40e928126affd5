#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// A smooth disc, ring, rectangle or bar, filled with `Tint` and measured in its node's units.
///     node.Add<ShapeRenderer>(SortingLayers::Ground).SetDisc(2.0f, red.WithAlpha(0.2f)).SetBorder(0.06f, red);
class ShapeRenderer final : public Renderer {
public:
    explicit ShapeRenderer(int sortingLayer = 0, int sortingOrder = 0) : Renderer(sortingLayer, sortingOrder) {}

    Vec2 Size{1.0f, 1.0f};

    /// The point that sits on the node, from (0, 0) at the bottom left to (1, 1).
    Vec2 Pivot{0.5f, 0.5f};
    float CornerRadius = 0.0f;

    /// The share of its width that is drawn, from the left.
    float FillAmount = 1.0f;

    /// The border lies inside the edge.
    float BorderWidth = 0.0f;
    Color BorderColor = Palette::Clear;

    ShapeRenderer& SetDisc(float radius, Color fill);
    ShapeRenderer& SetRectangle(Vec2 size, Color fill, float cornerRadius = 0.0f);
    ShapeRenderer& SetBar(Vec2 size, Color fill) { return SetRectangle(size, fill, Infinity); }
    ShapeRenderer& SetBorder(float width, Color color);

    void SetRadius(float radius) { Size = Vec2{radius, radius} * 2.0f; }

private:
    Rect Bounds() const override;
    void Draw(Painter& painter, const View& view) const override;

    Rect LocalBox() const;
};

} // namespace Engine
