/*
 * Measures the gap between two convex shapes and finds where a moving one first meets another.
 * GapBetween takes the nearest points of the two cores and then subtracts both radii from their
 * distance. Overlap only looks at the sign of that gap, while Sweep measures it again after each
 * advance of the moving shape.
 */
#include "engine/physics/Shape.h"

#include <box2d/b2_distance.h>

#include "engine/physics/Box2d.h"

namespace Engine {
namespace {

/// How far short of an obstacle a sweep aims to stop. It settles for twice that.
constexpr float Skin = 0.001f;
constexpr int MaxSweepAdvances = 20;

// Projects the point onto the line and clamps the result to the ends. Equal ends would divide by
// zero, so they give `from`.
Vec2 ClosestOnSegment(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 along = to - from;
    const float lengthSquared = along.LengthSquared();
    return lengthSquared > 0.0f ? from + along * Clamp01(Dot(point - from, along) / lengthSquared) : from;
}

Vec2 ClosestOnCore(const Shape& shape, Vec2 point) {
    if (shape.Count == 1) return shape.Points[0];
    if (shape.Count == 2) return ClosestOnSegment(shape.Points[0], shape.Points[1], point);

    Vec2 closest = shape.Points[0];
    int winding = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec2 from = shape.Points[i];
        const Vec2 to = shape.Points[(i + 1) % 4];
        const float side = Cross(to - from, point - from);
        // Four equal signs mean the point is inside, whichever way round the corners run; a
        // mirroring transform reverses them.
        winding += (side > 0.0f) - (side < 0.0f);
        const Vec2 candidate = ClosestOnSegment(from, to, point);
        if (DistanceSquared(candidate, point) < DistanceSquared(closest, point)) closest = candidate;
    }
    return std::abs(winding) == 4 ? point : closest;
}

/// The point of each core that is nearest to the other.
std::pair<Vec2, Vec2> ClosestOnCores(const Shape& first, const Shape& second) {
    if (first.Count == 1) return {first.Points[0], ClosestOnCore(second, first.Points[0])};
    if (second.Count == 1) return {ClosestOnCore(first, second.Points[0]), second.Points[0]};

    std::array<b2Vec2, 4> firstPoints;
    std::array<b2Vec2, 4> secondPoints;
    for (int i = 0; i < 4; ++i) {
        firstPoints[i] = ToBox2d(first.Points[i]);
        secondPoints[i] = ToBox2d(second.Points[i]);
    }
    b2DistanceInput input;
    input.proxyA.Set(firstPoints.data(), first.Count, 0.0f);
    input.proxyB.Set(secondPoints.data(), second.Count, 0.0f);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;

    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    // Cores closer than Skin share one point, so GapBetween sees a distance of exactly zero and
    // gives no normal, instead of one made of rounding errors.
    return {FromBox2d(output.pointA), FromBox2d(output.distance < Skin ? output.pointA : output.pointB)};
}

} // namespace

Shape Shape::Transformed(const Affine& transform) const {
    Shape shape = *this;
    for (int i = 0; i < Count; ++i) shape.Points[i] = transform.Point(Points[i]);
    shape.Radius *= std::sqrt(std::max(transform.AxisX.LengthSquared(), transform.AxisY.LengthSquared()));
    return shape;
}

Shape Shape::Moved(Vec2 offset) const {
    Shape shape = *this;
    for (int i = 0; i < Count; ++i) shape.Points[i] += offset;
    return shape;
}

Rect Shape::Bounds() const {
    Rect bounds{Points[0], Points[0]};
    for (int i = 1; i < Count; ++i) bounds = bounds.Union({Points[i], Points[i]});
    return bounds.Grown(Radius);
}

Rect Shape::Bounds(Vec2 travel) const {
    const Rect bounds = Bounds();
    return bounds.Union(bounds.Moved(travel));
}

Gap GapBetween(const Shape& first, const Shape& second) {
    const auto [onFirst, onSecond] = ClosestOnCores(first, second);
    const float distance = Distance(onFirst, onSecond);
    const Vec2 normal = distance > 0.0f ? (onFirst - onSecond) / distance : Vec2{};
    // Circles of radius 1 at (0, 0) and 2 at (5, 0) give the width 2, the point (3, 0) and the
    // normal (-1, 0). The minimum keeps the point from passing the first core when that lies
    // within the second radius.
    return {distance - first.Radius - second.Radius, onSecond + normal * std::min(second.Radius, distance), normal};
}

bool Overlap(const Shape& first, const Shape& second) {
    return GapBetween(first, second).Width <= 0.0f;
}

std::optional<Impact> Sweep(const Shape& moving, Vec2 travel, const Shape& obstacle) {
    Gap gap = GapBetween(moving, obstacle);
    if (gap.Width <= 0.0f) return Impact{0.0f, gap.Point, gap.Normal, true};

    // A gap between convex shapes never closes faster than it does now, so advancing at this rate cannot overshoot.
    float fraction = 0.0f;
    for (int advance = 0; advance < MaxSweepAdvances; ++advance) {
        const float closingRate = -Dot(travel, gap.Normal);
        // Convex shapes that slide past or part now cannot meet later on a straight way.
        if (closingRate <= 0.0f) return std::nullopt;
        if (gap.Width <= 2.0f * Skin) break;

        // A gap of 4 that closes at a rate of 10 advances by (4 - 0.001) / 10 = 0.3999 of the way.
        fraction += (gap.Width - Skin) / closingRate;
        if (fraction > 1.0f) return std::nullopt;
        const Gap next = GapBetween(moving.Moved(travel * fraction), obstacle);
        // The new gap may have no normal if the cores overlap, so the last one from outside is
        // given.
        if (next.Width <= 0.0f) return Impact{fraction, next.Point, gap.Normal};
        gap = next;
    }
    // Running out of advances also ends here, and counts as a hit at the place reached.
    return Impact{fraction, gap.Point, gap.Normal};
}

} // namespace Engine
