#pragma once

#include <span>

namespace Engine {

/// Turns the mix down just as far as it must to stay under the ceiling, and lets it back up over a quarter of a second.
class Limiter {
public:
    /// A decibel under full scale, which leaves the system room to resample.
    static constexpr float Ceiling = 0.89f;

    explicit Limiter(int sampleRate);

    /// Takes left and right samples in turn.
    void Process(std::span<float> samples);

private:
    float _recovery;
    float _gain = 1.0f;
};

} // namespace Engine
