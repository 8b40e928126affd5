#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// A smooth ribbon that its node leaves in the world, tapering and fading with age: a blade's slash, a shot's tail.
/// It starts empty whenever it is enabled.
class Trail final : public Renderer {
public:
    explicit Trail(int sortingLayer = 0, int sortingOrder = 0) : Renderer(sortingLayer, sortingOrder) {}

    /// Seconds that a point of the ribbon lasts.
    float Lifetime = 0.18f;

    /// In world units, at the node and at the oldest end.
    float Width = 0.45f;
    float EndWidth = 0.0f;

    /// The share of `Tint`'s alpha that is left at the oldest end.
    float EndAlpha = 0.3f;

    /// While this is off the ribbon runs out. Switching it on again starts a new one.
    bool IsEmitting = true;

    /// For after a jump that should leave no streak.
    void Clear() { _points.clear(); }

private:
    struct Point {
        Vec2 Position;
        double Born;
    };

    void OnEnable() override;
    void LateUpdate() override;
    Rect Bounds() const override;
    void Draw(Painter& painter, const View& view) const override;

    Vec2 CurveAt(std::size_t segment, float t) const;

    /// Oldest first.
    std::vector<Point> _points;
    bool _wasEmitting = false;
};

} // namespace Engine
