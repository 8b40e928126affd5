#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/audio/OggVorbis.h"
#include "engine/audio/UnfitSounds.h"
#include "engine/storage/Assets.h"
#include "synth/Vorbis.h"

namespace Engine {
namespace {

std::unique_ptr<DecodedSound> Open(std::string_view bytes) {
    return OggVorbis::Open(std::make_unique<HeldBytes>(bytes), "audio/Test.ogg");
}

/// Every frame, read a piece at a time as the music hook asks for it.
std::vector<float> ReadAll(DecodedSound& sound, std::size_t pieceFrames = 700) {
    std::vector<float> all;
    std::vector<float> piece(pieceFrames * static_cast<std::size_t>(sound.Channels()));
    while (const std::size_t frames = sound.Read(piece)) {
        all.insert(all.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(frames) * sound.Channels());
    }
    return all;
}

std::vector<float> Interleaved(const Synth::Sound& sound) {
    std::vector<float> samples;
    for (const Synth::Frame& frame : sound) samples.insert(samples.end(), {frame.Left, frame.Right});
    return samples;
}

/// A tone that changes, so that frames out of place would show.
Synth::Sound Sweep(std::size_t frames) {
    Synth::Sound sound(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const float phase = static_cast<float>(i) * (0.01f + static_cast<float>(i) * 1e-6f);
        sound[i] = {0.5f * std::sin(phase), 0.5f * std::cos(phase)};
    }
    return sound;
}

/// A loop's file drops the start of its first page, so that it decodes to the loop's frames exactly.
TEST(VorbisDecoder, DecodesTheFramesThatTheEncoderWasGiven) {
    const Synth::Sound sweep = Sweep(30'000);
    for (const bool isLoop : {false, true}) {
        SCOPED_TRACE(isLoop ? "a loop" : "a sound");
        const std::string bytes = Synth::ToVorbis(sweep, 6.0f, isLoop);
        const auto sound = Open(bytes);
        EXPECT_EQ(sound->Channels(), 2);
        EXPECT_EQ(sound->Rate(), 44100);
        const std::vector<float> decoded = ReadAll(*sound);
        EXPECT_EQ(decoded.size(), 2 * sweep.size());
        EXPECT_EQ(decoded, Interleaved(Synth::FromVorbis(bytes)));
    }
}

} // namespace
} // namespace Engine
