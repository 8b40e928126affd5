/*
 * Scales left and right by one gain, which keeps their balance. It drops at once for a peak and
 * then drifts back towards 1.
 */
#include "engine/audio/Limiter.h"

#include "engine/base/Math.h"

namespace Engine {
namespace {

constexpr float RecoverySharpness = 8.0f;

} // namespace

Limiter::Limiter(int sampleRate) : _recovery(Damping(RecoverySharpness, 1.0f / static_cast<float>(sampleRate))) {}

void Limiter::Process(std::span<float> samples) {
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        const float peak = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
        _gain = Lerp(_gain, 1.0f, _recovery);
        // A peak of 1.78 at gain 1 gives 0.5.
        if (peak * _gain > Ceiling) _gain = Ceiling / peak;
        samples[i] *= _gain;
        samples[i + 1] *= _gain;
    }
}

} // namespace Engine
