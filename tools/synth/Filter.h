#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synth/Sound.h"

namespace Synth {

/// A two-pole state-variable filter, which stays stable while its cutoff is swept.
class Filter {
public:
    /// The sharpest resonance that has no peak.
    static constexpr float Flat = 0.707f;

    struct Output {
        float Low;
        float Band;
        float High;
    };

    Filter() = default;
    explicit Filter(float cutoff) { Tune(cutoff, Flat); }

    void Tune(float cutoff, float resonance) {
        _step = std::tan(std::numbers::pi_v<float> * std::min(cutoff / SampleRate, 0.45f));
        _damping = 1.0f / resonance;
        _scale = 1.0f / (1.0f + _step * (_step + _damping));
    }

    Output Process(float input) {
        const float band = (_band + _step * (input - _low)) * _scale;
        const float low = _low + _step * band;
        _band = 2.0f * band - _band;
        _low = 2.0f * low - _low;
        return {low, _damping * band, input - _damping * band - low};
    }

private:
    float _step = 0.0f;
    float _damping = 0.0f;
    float _scale = 0.0f;
    float _band = 0.0f;
    float _low = 0.0f;
};

} // namespace Synth
