#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/audio/OggShapes.h"
#include "engine/audio/OggVorbis.h"
#include "synth/Vorbis.h"

namespace Engine {
namespace {

constexpr std::size_t MiB = 1 << 20;

std::unique_ptr<SoundStream> Open(std::string_view bytes) {
    return OggVorbis::Open(std::make_unique<HeldBytes>(bytes), "audio/Test.ogg");
}

/// Frames read a piece at a time, as the music hook asks for them, until the sound ends or there are this many.
std::vector<float> ReadFrames(SoundStream& sound, std::size_t most = SIZE_MAX, std::size_t pieceFrames = 700) {
    const auto channels = static_cast<std::size_t>(sound.Channels());
    std::vector<float> all;
    std::vector<float> piece(pieceFrames * channels);
    while (all.size() < most * channels) {
        const std::size_t frames = sound.Read(piece);
        if (frames == 0) break;
        all.insert(all.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(frames * channels));
    }
    return all;
}

std::vector<float> Interleaved(const Synth::Sound& sound) {
    std::vector<float> samples;
    for (const Synth::Frame& frame : sound) samples.insert(samples.end(), {frame.Left, frame.Right});
    return samples;
}

/// What the encoder's own decoder makes of the file, each frame as two samples.
std::vector<float> Reference(std::string_view bytes) {
    return Interleaved(Synth::FromVorbis(bytes));
}

/// A tone that changes, so that frames out of place would show.
Synth::Sound Sweep(std::size_t frames, float speed = 1.0f) {
    Synth::Sound sound(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const float phase = speed * static_cast<float>(i) * (0.01f + static_cast<float>(i) * 1e-6f);
        sound[i] = {0.5f * std::sin(phase), 0.5f * std::cos(phase)};
    }
    return sound;
}

/// Noise, which the encoder cannot make small: it takes many pages.
Synth::Sound Noise(std::size_t frames) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> sample(-0.5f, 0.5f);
    Synth::Sound sound(frames);
    for (Synth::Frame& frame : sound) frame = {sample(random), sample(random)};
    return sound;
}

float PeakOf(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// A loop's file drops the start of its first page, so that it decodes to the loop's frames exactly; and a file lasts
/// what it decodes to, whatever follows its last page.
TEST(VorbisStream, DecodesTheFramesThatTheEncoderWasGiven) {
    const Synth::Sound sweep = Sweep(30'000);
    const std::string sound = Synth::ToVorbis(sweep, 6.0f, false);
    const std::string loop = Synth::ToVorbis(sweep, 6.0f, true);
    const struct {
        std::string Name;
        std::string Pages;
        std::string After;
    } cases[] = {
        {"a sound", sound, ""},
        {"a loop", loop, ""},
        {"noise after the last page", sound, RandomBytes(MiB)},
        {"false pages after the last page", loop, FalsePages(4 * MiB)},
    };
    for (const auto& [name, pages, after] : cases) {
        SCOPED_TRACE(name);
        const std::string bytes = pages + after;
        const auto decoded = Open(bytes);
        EXPECT_EQ(decoded->Channels(), 2);
        EXPECT_EQ(decoded->Rate(), 44100);
        const std::vector<float> frames = ReadFrames(*decoded);
        EXPECT_EQ(frames.size(), 2 * sweep.size());
        EXPECT_EQ(frames, Reference(pages));
    }
}

TEST(VorbisStream, DecodesEveryRateAndNumberOfChannelsThatTheEncoderWrites) {
    const Synth::Sound sweep = Sweep(20'000, 0.2f);
    for (const auto& [channels, rate] : {std::pair(1, 8000L), {8, 192'000L}, {6, 176'400L}, {2, 192'000L}}) {
        SCOPED_TRACE(fmt::format("{} channels at {} Hz", channels, rate));
        const auto decoded = Open(Synth::ToVorbis(sweep, 1.0f, channels, rate));
        EXPECT_EQ(decoded->Channels(), channels);
        EXPECT_EQ(decoded->Rate(), rate);
        const std::vector<float> frames = ReadFrames(*decoded);
        EXPECT_EQ(frames.size(), sweep.size() * static_cast<std::size_t>(channels));
        EXPECT_GT(PeakOf(frames), 0.3f);
    }
}

TEST(VorbisStream, DecodesChainedStreamsInTurn) {
    const std::string first = Synth::ToVorbis(Sweep(20'000), 6.0f, false);
    const std::string second = Synth::ToVorbis(Sweep(9'000, 3.0f), 6.0f, false);
    std::vector<float> both = Reference(first);
    std::ranges::copy(Reference(second), std::back_inserter(both));
    EXPECT_EQ(ReadFrames(*Open(Chained({first, second, first}))).size(), both.size() + Reference(first).size());
    EXPECT_EQ(ReadFrames(*Open(Chained({first, second}))), both);
}

/// A writer that keeps no positions gives every page -1, or 0, which would have the decoder trim the whole stream as
/// padding.
TEST(VorbisStream, PlaysAStreamWhosePagesGiveNoPositionsWhole) {
    const std::string sound = Synth::ToVorbis(Sweep(30'000), 6.0f, false);
    const std::vector<float> reference = Reference(sound);
    for (const std::int64_t position : {-1, 0}) {
        SCOPED_TRACE(position);
        const std::vector<float> frames = ReadFrames(*Open(WithPositions(sound, position)));
        ASSERT_GE(frames.size(), reference.size());
        EXPECT_TRUE(std::equal(reference.begin(), reference.end(), frames.begin()));
    }
}

/// The sound of a missing page is lost, and the rest plays on as it would have.
TEST(VorbisStream, PassesOverAMissingPage) {
    const std::string sound = Synth::ToVorbis(Noise(100'000), 6.0f, false);
    const std::vector<float> reference = Reference(sound);
    const std::size_t pages = PagePlaces(sound).size();
    ASSERT_GT(pages, 10u);
    const std::vector<float> frames = ReadFrames(*Open(WithoutPage(sound, pages / 2)));
    EXPECT_LT(frames.size(), reference.size());
    EXPECT_GT(frames.size(), reference.size() * 3 / 4);
    constexpr std::size_t Tail = 2 * 20'000;
    EXPECT_TRUE(std::equal(reference.end() - Tail, reference.end(), frames.end() - Tail));
}

/// A loop starts again at the first frame, and gives the same frames each time round, however the reads fall.
TEST(VorbisStream, GoesOnPastTheEndOfALoopWithTheSameFrames) {
    const std::string loop = Synth::ToVorbis(Sweep(30'000), 6.0f, true);
    const std::string chained = Chained({loop, Synth::ToVorbis(Sweep(9'000, 3.0f), 6.0f, false)});
    for (const std::string& bytes : {loop, chained}) {
        const auto decoded = Open(bytes);
        const std::vector<float> first = ReadFrames(*decoded, SIZE_MAX, 4096);
        std::vector<float> twice = first;
        for (int turn = 0; turn < 2; ++turn) {
            decoded->Restart();
            std::ranges::copy(ReadFrames(*decoded, SIZE_MAX, 333), std::back_inserter(twice));
        }
        ASSERT_EQ(twice.size(), 3 * first.size());
        EXPECT_TRUE(std::equal(first.begin(), first.end(), twice.begin() + static_cast<std::ptrdiff_t>(first.size())));
        EXPECT_TRUE(std::equal(first.begin(), first.end(), twice.end() - static_cast<std::ptrdiff_t>(first.size())));
        decoded->Restart();
        const std::vector<float> part = ReadFrames(*decoded, 1000);
        EXPECT_TRUE(std::equal(part.begin(), part.end(), first.begin()));
    }
}

} // namespace
} // namespace Engine
