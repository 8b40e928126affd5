#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// A straight line between two points of the world, whatever its node's transform: a beam or its warning.
class LineRenderer final : public Renderer {
public:
    explicit LineRenderer(int sortingLayer = 0, int sortingOrder = 0) : Renderer(sortingLayer, sortingOrder) {}

    Vec2 Start;
    Vec2 End;
    float Width = 0.1f;

    /// Both are multiplied by `Tint`.
    Color StartColor;
    Color EndColor;

    /// Repeats along the line, its right side towards the end. With none the line is plain.
    Sprite Texture;

    /// World units: the length of one repeat, and how far the texture travels towards the end in a second.
    float TextureLength = 1.0f;
    float ScrollSpeed = 0.0f;

private:
    Rect Bounds() const override;
    void Draw(Painter& painter, const View& view) const override;

    void DrawTextured(Painter& painter, const View& view) const;
};

} // namespace Engine
