#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Synth {

inline constexpr int SampleRate = 44100;

struct Frame {
    float Left = 0.0f;
    float Right = 0.0f;
};

using Sound = std::vector<Frame>;

std::size_t FramesIn(double seconds);
float GainOf(float decibels);

/// The gains that place a sound from -1 (left) to 1 (right) at an even power.
Frame Panned(float pan, float gain);

/// Whatever would fall after the end of `mix` is left out.
void Add(Sound& mix, const Sound& sound, Frame gain, std::size_t start = 0);

/// In decibels from full scale, weighted as the ear weighs pitch, with pauses and tails left out.
float LoudnessOf(const Sound& sound);
float PeakOf(const Sound& sound);

/// The bytes of a 16-bit stereo WAV file.
std::string ToWave(const Sound& sound);

} // namespace Synth
