/*
 * Converts units, mixes, measures and writes stereo sound. LoudnessOf has WindowPowers filter each
 * side through its own Ear and average the power over overlapping windows, then leaves out the
 * quiet windows. PeakOf looks at the bare samples instead.
 */
#include "synth/Sound.h"

#include <cstdint>
#include <numeric>

#include "synth/Filter.h"

namespace Synth {
namespace {

/// The ear adds up about a fifth of a second, which is why a click sounds quieter than a tone of the same height.
constexpr std::size_t BlockFrames = SampleRate / 20;
// Four blocks of 2205 frames make a window of 0.2 seconds, and a new window starts at every block.
constexpr std::size_t BlocksPerWindow = 4;
// A share of power, so windows more than 10 dB below the loudest are left out.
constexpr float QuietestCountedShare = 0.1f;

/// Deaf to rumble, and 4 dB keener above 1.5 kHz.
class Ear {
public:
    float PowerOf(float sample) {
        const Filter::Output split = _presence.Process(_rumble.Process(sample).High);
        const float heard = split.Low + 1.26f * split.Band + 1.58f * split.High;
        return heard * heard;
    }

private:
    Filter _rumble{60.0f};
    Filter _presence{1500.0f};
};

std::vector<float> WindowPowers(const Sound& sound) {
    // The extra blocks hold the unfinished last block and let a window start there. They also keep
    // the list from being empty for an empty sound.
    std::vector<float> powers(sound.size() / BlockFrames + BlocksPerWindow);
    Ear left;
    Ear right;
    for (std::size_t i = 0; i < sound.size(); ++i)
        powers[i / BlockFrames] += left.PowerOf(sound[i].Left) + right.PowerOf(sound[i].Right);
    // Works in place from the front: a window reads only its own block and later ones, which still
    // hold plain sums. No frame falls in the last three blocks, so they stay 0.
    for (auto block = powers.begin(); block + BlocksPerWindow <= powers.end(); ++block)
        *block = std::reduce(block, block + BlocksPerWindow) / (BlockFrames * BlocksPerWindow);
    return powers;
}

// Lowest byte first, as WAV wants: 44100 in four bytes is 44 AC 00 00. A negative sample wraps,
// and its low bytes are its two's complement.
void Append(std::string& bytes, std::size_t value, int width) {
    for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

} // namespace

std::size_t FramesIn(double seconds) {
    return std::lround(seconds * SampleRate);
}

float GainOf(float decibels) {
    return std::pow(10.0f, decibels / 20.0f);
}

Frame Panned(float pan, float gain) {
    // The squares of the two gains add up to 2 * gain * gain wherever the sound is placed. Beyond
    // -1 or 1 a root would be of a negative number.
    return {gain * std::sqrt(1.0f - pan), gain * std::sqrt(1.0f + pan)};
}

void Add(Sound& mix, const Sound& sound, Frame gain, std::size_t start) {
    for (std::size_t i = start; i < std::min(mix.size(), start + sound.size()); ++i) {
        mix[i].Left += sound[i - start].Left * gain.Left;
        mix[i].Right += sound[i - start].Right * gain.Right;
    }
}

float LoudnessOf(const Sound& sound) {
    std::vector<float> powers = WindowPowers(sound);
    const float gate = std::ranges::max(powers) * QuietestCountedShare;
    // The loudest window always stays, so the mean never divides by 0. Silence keeps them all and
    // comes out at -120 dB.
    std::erase_if(powers, [gate](float power) { return power < gate; });
    const float mean = std::reduce(powers.begin(), powers.end()) / static_cast<float>(powers.size());
    return 10.0f * std::log10(std::max(mean, 1e-12f));
}

float PeakOf(const Sound& sound) {
    float peak = 1e-6f;
    for (const Frame& frame : sound) peak = std::max({peak, std::abs(frame.Left), std::abs(frame.Right)});
    return 20.0f * std::log10(peak);
}

std::string ToWave(const Sound& sound) {
    constexpr int Uncompressed = 1;
    constexpr int Channels = 2;
    constexpr int SampleBytes = 2;
    constexpr int FrameBytes = Channels * SampleBytes;
    constexpr int FormatBytes = 16;
    // What follows the size field, up to the samples: 4 for "WAVE", 8 + 16 for the format and 8
    // for the head of the data.
    constexpr int HeaderBytes = 36;

    std::string bytes = "RIFF";
    bytes.reserve(2 * HeaderBytes + sound.size() * FrameBytes);
    Append(bytes, HeaderBytes + sound.size() * FrameBytes, 4);
    bytes += "WAVEfmt ";
    Append(bytes, FormatBytes, 4);
    Append(bytes, Uncompressed, 2);
    Append(bytes, Channels, 2);
    Append(bytes, SampleRate, 4);
    Append(bytes, SampleRate * FrameBytes, 4);
    Append(bytes, FrameBytes, 2);
    Append(bytes, SampleBytes * 8, 2);
    bytes += "data";
    Append(bytes, sound.size() * FrameBytes, 4);
    for (const Frame& frame : sound) {
        // Samples must already lie within -1 and 1, as nothing is clipped here: 1.1 gives 36044,
        // which two bytes hold as -29492.
        for (const float sample : {frame.Left, frame.Right}) Append(bytes, std::lrint(sample * INT16_MAX), SampleBytes);
    }
    return bytes;
}

} // namespace Synth
