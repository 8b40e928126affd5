/*
 * Provides the vector arithmetic for positions, directions and grid cells. Operations return new
 * values, apart from the compound assignments, and angles go in and out in degrees. `Direction`
 * and `MoveTowards` rest on `Normalized`, so they inherit its zero result for very short vectors
 * instead of dividing by zero.
 */
#pragma once

#include <compare>

#include "engine/base/Math.h"

namespace Engine {

/// A point or direction. In the world y points up and angles turn anticlockwise from +x, in degrees.
struct Vec2 {
    float X = 0.0f;
    float Y = 0.0f;

    static Vec2 FromAngle(float degrees) { return {std::cos(ToRadians(degrees)), std::sin(ToRadians(degrees))}; }

    constexpr float LengthSquared() const { return X * X + Y * Y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    // Runs from -180 to 180, so compare angles with the wrap in mind; a zero vector gives 0.
    float Angle() const { return ToDegrees(std::atan2(Y, X)); }

    /// A quarter turn anticlockwise.
    constexpr Vec2 Perpendicular() const { return {-Y, X}; }

    /// Zero for a vector too short to have a direction.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 1e-5f ? *this / length : Vec2{};
    }

    // Comparing squares spares the root for vectors already short enough, but loses the sign, so
    // `maxLength` must not be negative. (3, 4) clamped to 2 gives (1.2, 1.6).
    Vec2 ClampedTo(float maxLength) const {
        return LengthSquared() > maxLength * maxLength ? Normalized() * maxLength : *this;
    }

    Vec2 Rotated(float degrees) const {
        // `turn` is where the x axis ends up and its perpendicular is where the y axis does.
        // Turned by 90 degrees, (0, 1) becomes (-1, 0).
        const Vec2 turn = FromAngle(degrees);
        return turn * X + turn.Perpendicular() * Y;
    }

    constexpr Vec2 operator-() const { return {-X, -Y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {X - other.X, Y - other.Y}; }
    // Multiplies axis by axis, as for scaling; use `Dot` for the scalar product.
    constexpr Vec2 operator*(Vec2 other) const { return {X * other.X, Y * other.Y}; }
    constexpr Vec2 operator*(float factor) const { return {X * factor, Y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.X * b.X + a.Y * b.Y;
}
// Positive when `b` lies anticlockwise of `a`, and zero when they are parallel.
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.X * b.Y - a.Y * b.X;
}
inline float Distance(Vec2 a, Vec2 b) {
    return (b - a).Length();
}
constexpr float DistanceSquared(Vec2 a, Vec2 b) {
    return (b - a).LengthSquared();
}
inline Vec2 Direction(Vec2 from, Vec2 to) {
    return (to - from).Normalized();
}
// Stops at `to` instead of overshooting: from 0 to 10 in steps of 3 goes 3, 6, 9, 10.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return from + (to - from).ClampedTo(maxStep);
}
// `normal` must have length 1, or the result is scaled wrongly. (1, -1) off (0, 1) gives (1, 1).
constexpr Vec2 Reflect(Vec2 direction, Vec2 normal) {
    return direction - normal * (2.0f * Dot(normal, direction));
}

/// A cell of a grid, or a size in pixels.
struct Vec2i {
    int X = 0;
    int Y = 0;

    constexpr Vec2 ToVec2() const { return {static_cast<float>(X), static_cast<float>(Y)}; }

    constexpr Vec2i operator+(Vec2i other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vec2i operator-(Vec2i other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vec2i operator*(int factor) const { return {X * factor, Y * factor}; }
    // Orders by X and then by Y, which lets cells serve as sorted keys.
    constexpr auto operator<=>(const Vec2i&) const = default;
};

} // namespace Engine
