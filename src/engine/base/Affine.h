#pragma once

#include "engine/base/Rect.h"

namespace Engine {

/// A 2D transform, given as where it takes the two axes and the origin.
struct Affine {
    Vec2 AxisX{1.0f, 0.0f};
    Vec2 AxisY{0.0f, 1.0f};
    Vec2 Origin;

    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 turn = degrees == 0.0f ? Vec2{1.0f, 0.0f} : Vec2::FromAngle(degrees);
        return {turn * scale.X, turn.Perpendicular() * scale.Y, position};
    }

    constexpr Vec2 Vector(Vec2 local) const { return AxisX * local.X + AxisY * local.Y; }
    constexpr Vec2 Point(Vec2 local) const { return Origin + Vector(local); }

    /// The smallest upright rectangle around a transformed one.
    Rect Bounds(const Rect& local) const {
        const Vec2 across = AxisX * local.Width();
        const Vec2 up = AxisY * local.Height();
        return Rect::Around(Point(local.Centre()),
                            {std::abs(across.X) + std::abs(up.X), std::abs(across.Y) + std::abs(up.Y)});
    }

    /// A transform scaled to nothing has no inverse, and takes every vector to zero.
    constexpr Vec2 InverseVector(Vec2 vector) const {
        const float determinant = Cross(AxisX, AxisY);
        return determinant == 0.0f ? Vec2{} : Vec2{Cross(vector, AxisY), Cross(AxisX, vector)} / determinant;
    }

    constexpr Vec2 InversePoint(Vec2 point) const { return InverseVector(point - Origin); }

    constexpr Affine operator*(const Affine& child) const {
        return {Vector(child.AxisX), Vector(child.AxisY), Point(child.Origin)};
    }
};

} // namespace Engine
