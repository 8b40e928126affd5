/*
 * Holds the .wav and .ogg files listed under audio to limits of loudness, length and smooth edges.
 * Files parts them by whether the stem ends in Music, so a file meets just one of the two tests.
 * Wave then keeps the sound as interleaved 16-bit stereo, left before right, and its measurements
 * all read that one vector, which nothing changes after the constructor.
 */
#include <cstring>

#include <gmock/gmock.h>

#include "engine/storage/Assets.h"
#include "synth/Vorbis.h"

namespace Engine {
namespace {

/// One of the synthesised files, as the game decodes it to 16 bits, measured apart from the synthesiser's own meter.
class Wave {
public:
    // Counts the values of both channels, so a place in _samples is a time multiplied by 88,200.
    static constexpr std::size_t SamplesPerSecond = 2 * 44100;

    explicit Wave(const std::string& path) {
        const std::string bytes = Assets::Read(path);
        if (path.ends_with(".ogg")) {
            for (const Synth::Frame frame : Synth::FromVorbis(bytes)) {
                for (const float sample : {frame.Left, frame.Right})
                    _samples.push_back(static_cast<std::int16_t>(std::lrint(std::clamp(sample, -1.0f, 1.0f) * 32767)));
            }
        } else {
            // The file must have the plain header and nothing after its samples, as a further
            // chunk would be measured as sound.
            constexpr std::size_t HeaderBytes = 44;
            _samples.resize((bytes.size() - HeaderBytes) / 2);
            std::memcpy(_samples.data(), bytes.data() + HeaderBytes, bytes.size() - HeaderBytes);
        }
    }

    double Seconds() const { return static_cast<double>(_samples.size()) / SamplesPerSecond; }

    double Peak() const {
        const auto [lowest, highest] = std::ranges::minmax(_samples);
        // Negated as an int, a lowest value of -32768 becomes 32768 without overflow.
        return Decibels(std::max<int>(-lowest, highest));
    }

    /// Past its end a sound is silent.
    double Level(double from, double seconds) const {
        const auto first = static_cast<std::size_t>(from * SamplesPerSecond);
        const auto count = static_cast<std::size_t>(seconds * SamplesPerSecond);
        double energy = 0.0;
        for (std::size_t i = first; i < std::min(first + count, _samples.size()); ++i)
            energy += _samples[i] * _samples[i];
        // Divides by the span asked for and not by the samples found, so 0.1 s of sound measured
        // over 0.2 s comes out about 3 dB lower.
        return Decibels(std::sqrt(energy / static_cast<double>(count)));
    }

    /// How sharply the wave turns at a sample, counting round the loop. A click is a sharp turn.
    int Bend(std::ptrdiff_t sample) const {
        const auto at = [&](int offset) {
            // Steps of two stay within one channel. Adding the size keeps places before the start
            // from going negative: of 1000 samples, -2 - 2 gives 996.
            return _samples[(sample + offset + std::ssize(_samples)) % _samples.size()];
        };
        return std::abs(at(-2) - 2 * at(0) + at(2));
    }

    int First() const { return std::abs(_samples.front()); }
    int Last() const { return std::abs(_samples.back()); }

private:
    // 32768 is 0 dB, 16384 about -6 dB, and a height of 0 minus infinity.
    static double Decibels(double height) { return 20.0 * std::log10(height / 32768.0); }

    std::vector<std::int16_t> _samples;
};

std::vector<std::string> Files(bool isMusic) {
    auto paths = Assets::List("audio", ".wav");
    std::ranges::copy(Assets::List("audio", ".ogg"), std::back_inserter(paths));
    std::erase_if(paths, [&](const std::string& path) {
        return std::filesystem::path(path).stem().string().ends_with("Music") != isMusic;
    });
    // Without a file the loops of the tests would pass unchecked.
    EXPECT_FALSE(paths.empty());
    return paths;
}

TEST(Clips, EffectsAreShortEvenAndSoftEdged) {
    for (const std::string& path : Files(false)) {
        SCOPED_TRACE(path);
        const Wave wave(path);
        double loudest = wave.Level(0.0, 0.2);
        // The windows overlap by half, so a burst of up to 0.1 s falls whole into one.
        for (int tenth = 1; tenth < 10 * wave.Seconds(); ++tenth)
            loudest = std::max(loudest, wave.Level(tenth / 10.0, 0.2));

        EXPECT_LT(wave.Peak(), -1.0);
        EXPECT_NEAR(loudest, -20.0, 6.0);
        EXPECT_LT(wave.Seconds(), 3.0);
        if (path.ends_with(".wav")) {
            EXPECT_LE(wave.Seconds(), 1.0) << "a longer sound is compressed";
        }
        EXPECT_LT(wave.First(), 100);
        EXPECT_LT(wave.Last(), 10);
    }
}

TEST(Clips, MusicIsEvenAndLoopsWithoutAClick) {
    for (const std::string& path : Files(true)) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(path.ends_with(".ogg"));
        const Wave wave(path);
        EXPECT_GE(wave.Seconds(), 45.0);
        EXPECT_LT(wave.Peak(), -1.0);
        for (int second = 0; second + 4 < wave.Seconds(); second += 4)
            EXPECT_NEAR(wave.Level(second, 4.0), -26.0, 5.0) << "at " << second << " s";

        // The bends at -2 to 1 reach across the seam; the 1998 before them lie within the end and
        // set the measure.
        int sharpestBefore = 0;
        for (int sample = -2000; sample < -2; ++sample) sharpestBefore = std::max(sharpestBefore, wave.Bend(sample));
        for (int sample = -2; sample < 2; ++sample) EXPECT_LE(wave.Bend(sample), 2 * sharpestBefore);
    }
}

} // namespace
} // namespace Engine
