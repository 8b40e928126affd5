#pragma once

#include <array>
#include <optional>

#include "engine/base/Affine.h"
#include "engine/base/Rect.h"

namespace Engine {

/// A convex shape: a point, a segment or a four-sided core, grown by a radius.
struct Shape {
    std::array<Vec2, 4> Points{};
    int Count = 1;
    float Radius = 0.0f;

    static Shape Circle(Vec2 centre, float radius) { return {{centre}, 1, radius}; }
    static Shape Capsule(Vec2 from, Vec2 to, float radius) { return {{from, to}, 2, radius}; }
    static Shape Box(const Rect& box) {
        return {{box.Min, {box.Max.X, box.Min.Y}, box.Max, {box.Min.X, box.Max.Y}}, 4, 0.0f};
    }

    /// A radius stays round, and grows with the larger of the two scales.
    Shape Transformed(const Affine& transform) const;
    Shape Moved(Vec2 offset) const;
    Rect Bounds() const;

    /// Around all that the shape covers on its way.
    Rect Bounds(Vec2 travel) const;

    bool operator==(const Shape&) const = default;
};

/// The shortest way from one shape to another.
struct Gap {
    /// Zero or less when they overlap.
    float Width = 0.0f;

    /// On the second shape.
    Vec2 Point;

    /// From the second shape towards the first. Zero when their cores overlap.
    Vec2 Normal;
};

/// Where a moving shape first touches another.
struct Impact {
    /// The share of the way that was free.
    float Fraction = 0.0f;
    Vec2 Point;
    Vec2 Normal;
    bool StartsInside = false;
};

Gap GapBetween(const Shape& first, const Shape& second);
bool Overlap(const Shape& first, const Shape& second);

/// Stops a hair short of `obstacle`, so that a shape which turns back from there is free of it.
std::optional<Impact> Sweep(const Shape& moving, Vec2 travel, const Shape& obstacle);

} // namespace Engine
