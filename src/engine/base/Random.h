#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/Vec2.h"

namespace Engine {

/// A stream of random numbers that gives the same draws for the same seed on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// The running scene's stream for anything that can change how a run goes.
    static Random& Shared();

    /// The running scene's stream for what is only seen or heard, so that a spark more never changes a run.
    static Random& Cosmetic();

    std::uint64_t Next();

    /// From `min` up to, but never, `max`. An empty range gives `min`.
    int Range(int min, int max);

    /// From `min` to `max`, both included.
    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// From 0 to 1, both included.
    float Value();

    Vec2 OnUnitCircle() { return Vec2::FromAngle(Range(0.0f, 360.0f)); }
    Vec2 InsideUnitCircle();

    /// The list must not be empty.
    template <class List>
    auto& Pick(List& list) {
        return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
            std::swap(list[last], list[Range(0, last + 1)]);
    }

private:
    std::uint64_t _state;
};

} // namespace Engine
