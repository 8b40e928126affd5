/*
 * Holds an upright rectangle as two corners and derives the rest from them. The edges at `Min`
 * belong to it and those at `Max` do not, so rectangles side by side share no point. Nothing puts
 * the corners in order: one whose `Max` is below its `Min` can exist, and counts as empty.
 */
#pragma once

#include <array>

#include "engine/base/Vec2.h"

namespace Engine {

struct Rect {
    Vec2 Min;
    Vec2 Max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    constexpr Vec2 Size() const { return Max - Min; }
    constexpr Vec2 Centre() const { return (Min + Max) * 0.5f; }
    constexpr float Width() const { return Max.X - Min.X; }
    constexpr float Height() const { return Max.Y - Min.Y; }
    constexpr bool IsEmpty() const { return Max.X <= Min.X || Max.Y <= Min.Y; }

    constexpr bool Contains(Vec2 point) const {
        return point.X >= Min.X && point.X < Max.X && point.Y >= Min.Y && point.Y < Max.Y;
    }
    // Touching edges do not overlap: 0..2 and 2..4 meet in 2..2, which is empty.
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    // Rectangles that lie apart give corners out of order, as 0..2 and 3..5 give 3..2, so check
    // `IsEmpty` before using the size.
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(Min.X, other.Min.X), std::max(Min.Y, other.Min.Y)},
                {std::min(Max.X, other.Max.X), std::min(Max.Y, other.Max.Y)}};
    }

    // Empty rectangles are not skipped: a default one stretches the result to the origin.
    constexpr Rect Union(const Rect& other) const {
        return {{std::min(Min.X, other.Min.X), std::min(Min.Y, other.Min.Y)},
                {std::max(Max.X, other.Max.X), std::max(Max.Y, other.Max.Y)}};
    }

    constexpr Rect Including(Vec2 point) const { return Union({point, point}); }

    /// In order around the edge, from `Min` along x.
    constexpr std::array<Vec2, 4> Corners() const { return {Min, {Max.X, Min.Y}, Max, {Min.X, Max.Y}}; }

    constexpr Rect Grown(float margin) const { return {Min - Vec2{margin, margin}, Max + Vec2{margin, margin}}; }
    constexpr Rect Moved(Vec2 offset) const { return {Min + offset, Max + offset}; }

    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Engine
