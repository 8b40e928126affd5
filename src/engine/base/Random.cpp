/*
 * Steps a 64-bit state by a fixed amount and scrambles a copy of it; the other draws are built on
 * that.
 */
#include "engine/base/Random.h"

namespace Engine {

std::uint64_t Random::Next() {
    std::uint64_t mixed = _state += 0x9e3779b97f4a7c15u;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9u;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebu;
    return mixed ^ (mixed >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Counted in 64 bits, because the span from the lowest to the highest int overflows an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Value() {
    constexpr float Largest = (1 << 24) - 1;
    return static_cast<float>(Next() >> 40) / Largest;
}

Vec2 Random::InsideUnitCircle() {
    const Vec2 direction = OnUnitCircle();
    // Area grows with the square of the radius, so the root spreads points evenly: a quarter of
    // them fall within radius 0.5.
    return direction * std::sqrt(Value());
}

} // namespace Engine
