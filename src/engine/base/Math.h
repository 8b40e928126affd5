#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace Engine {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

constexpr float ToRadians(float degrees) {
    return degrees * (Pi / 180.0f);
}
constexpr float ToDegrees(float radians) {
    return radians * (180.0f / Pi);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Works for numbers, vectors and colours. `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Where `value` lies between the two ends, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

constexpr float MoveTowards(float from, float to, float maxStep) {
    return from + std::clamp(to - from, -maxStep, maxStep);
}

/// The share of a gap to close in this frame, so that smoothing feels the same at any frame rate.
inline float Damping(float sharpness, float deltaTime) {
    return 1.0f - std::exp(-sharpness * deltaTime);
}

/// Rises from 0 to `length` and falls back, with a period of twice the length.
inline float PingPong(float value, float length) {
    return length > 0.0f ? std::abs(std::remainder(value, 2.0f * length)) : 0.0f;
}

/// The shortest turn from one angle to another, in degrees.
inline float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

inline bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, 8.0f * std::numeric_limits<float>::denorm_min());
}

// Amounts come from files, so every conversion saturates, and takes "not a number" as 0.

constexpr int SaturateToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

/// Halves go to the even neighbour: 2.5 gives 2, and 3.5 gives 4.
inline int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

} // namespace Engine
