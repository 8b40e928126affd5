#include <filesystem>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/audio/AssetsFolder.h"
#include "engine/audio/MusicStream.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/audio/UnfitSounds.h"
#include "synth/Vorbis.h"

namespace Engine {
namespace {

constexpr std::size_t BufferFrames = 512;
constexpr std::size_t Rate = SoundDecoder::OutputRate;
/// A quarter of a second, and a buffer more for the fade's steps to add up.
constexpr std::size_t FadeFrames = Rate / 4 + BufferFrames;

const std::string Path = "audio/Music.wav";

/// Pulls the stream as the output's callback does, a buffer at a time, until it has this many frames or the music is
/// over. The test pulls far faster than an output plays, so before each buffer it waits for the decoder to be as far
/// ahead as it is of an output that plays in real time.
std::vector<float> Pull(MusicStream& stream, std::size_t frames) {
    std::vector<float> heard;
    std::vector<float> buffer(BufferFrames * 2);
    while (heard.size() < frames * 2 && stream.IsSounding()) {
        if (!stream.IsAhead(BufferFrames)) {
            std::this_thread::yield();
            continue;
        }
        const std::size_t music = stream.Pull(buffer);
        heard.insert(heard.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(music * 2));
    }
    heard.resize(std::min(heard.size(), frames * 2));
    return heard;
}

/// The root mean square of the stereo frames from the first on, this many of them.
float Level(const std::vector<float>& samples, std::size_t first, std::size_t frames) {
    double energy = 0.0;
    for (std::size_t sample = 2 * first; sample < 2 * (first + frames); ++sample)
        energy += samples[sample] * samples[sample];
    return static_cast<float>(std::sqrt(energy / static_cast<double>(2 * frames)));
}

/// The samples of a 16-bit wave, as the reader gives them.
std::vector<float> SamplesOf(const std::string& wave, std::size_t frames) {
    std::vector<float> samples(2 * frames);
    const std::size_t start = wave.find("data") + 8;
    for (std::size_t sample = 0; sample < samples.size(); ++sample) {
        const auto low = static_cast<std::uint8_t>(wave[start + 2 * sample]);
        const auto high = static_cast<std::uint8_t>(wave[start + 2 * sample + 1]);
        samples[sample] = static_cast<float>(static_cast<std::int16_t>(high << 8 | low)) / 32768.0f;
    }
    return samples;
}

/// The frames from the end of the fade in on that are not the sound's own, counting round its loop.
std::size_t Misheard(const std::vector<float>& heard, const std::vector<float>& sound, float volume = 1.0f) {
    std::size_t misheard = 0;
    for (std::size_t sample = 2 * FadeFrames; sample < heard.size(); ++sample)
        misheard += heard[sample] != sound[sample % sound.size()] * volume;
    return misheard;
}

/// The frames that the decoder gives for the file.
std::vector<float> Decoded(const std::string& bytes, const std::string& path, std::size_t frames) {
    std::vector<float> samples(2 * frames);
    EXPECT_EQ(SoundDecoder::Open(bytes, path)->Read(samples), frames);
    return samples;
}

/// A loop is the whole of the sound, and then the whole again, with nothing between: whatever a wave's other chunks
/// or the tags of Ogg Vorbis say of loops, and whatever a part of a frame at a wave's end would add, nothing is heard
/// but the sound. A short sound is held whole for its loop, and a longer one decoded again from its start.
TEST(MusicStream, LoopsTheWholeSoundWithNothingBetweenWhateverItsTagsOrOtherChunksSay) {
    for (const std::size_t frames : {std::size_t{4000}, 5 * Rate / 2}) {
        const Synth::Sound tone = Tone(frames, Rate, 430.0);
        const std::string wave = WaveAt(tone, Rate);
        const std::string vorbis = Synth::ToVorbis(tone, 6.0f, false);
        const std::vector<float> waveSound = SamplesOf(wave, frames);
        const std::vector<float> vorbisSound = Decoded(vorbis, "audio/Music.ogg", frames);
        const std::tuple<std::string, std::string, const std::vector<float>*> cases[] = {
            {"a plain wave", wave, &waveSound},
            {"a loop of its first frame", WithChunk(wave, "smpl", SamplerChunk(1, {{0, 1}})), &waveSound},
            {"2^31 loops claimed", WithChunk(wave, "smpl", SamplerChunk(1u << 31, {})), &waveSound},
            {"half a frame more", WithHalfAFrame(wave), &waveSound},
            {"a title claiming 16 MiB", WithChunk(wave, "id3 ", Id3TitleClaiming16MiB()), &waveSound},
            {"a title without its end", WithChunk(wave, "LIST", TitleWithoutItsEnd()), &waveSound},
            {"an odd chunk, padded", WithChunk(wave, "iXML", std::string(4691, 'x')), &waveSound},
            {"Vorbis", vorbis, &vorbisSound},
            {"Vorbis tagged with a loop of its first frame", WithComments(vorbis, {"LOOPSTART=0", "LOOPLENGTH=1"}),
             &vorbisSound},
        };
        for (const auto& [name, bytes, sound] : cases) {
            SCOPED_TRACE(fmt::format("{} of {} frames", name, frames));
            const std::string path = bytes.starts_with("OggS") ? "audio/Music.ogg" : Path;
            const AssetsFolder folder;
            folder.Write(path, bytes);
            MusicStream stream;
            stream.Start(path, true, 1.0f);

            const std::vector<float> heard = Pull(stream, FadeFrames + 2 * frames);
            ASSERT_EQ(heard.size(), 2 * (FadeFrames + 2 * frames));
            EXPECT_EQ(Misheard(heard, *sound), 0u);
            EXPECT_GT(Level(heard, 0, FadeFrames), 0.1f);
        }
    }
}

/// Each is a quarter of a second of a tone, and every twentieth of a second of a second's music is heard.
TEST(MusicStream, IsHeardAtEveryRateAndGoesOnPastItsEnd) {
    const std::tuple<std::string, int, long> cases[] = {
        {"wav", 2, 8000},    {"wav", 2, 11'025},  {"wav", 2, 96'000},  {"wav", 2, 176'400},
        {"wav", 2, 192'000}, {"ogg", 2, 8000},    {"ogg", 2, 160'000}, {"ogg", 2, 176'400},
        {"ogg", 1, 192'000}, {"ogg", 2, 192'000}, {"ogg", 8, 192'000},
    };
    for (const auto& [extension, channels, rate] : cases) {
        SCOPED_TRACE(fmt::format("{} channels at {} Hz as .{}", channels, rate, extension));
        const Synth::Sound tone = Tone(static_cast<std::size_t>(rate / 4), rate);
        const std::string path = "audio/Music." + extension;
        const AssetsFolder folder;
        folder.Write(path, extension == "wav" ? WaveAt(tone, static_cast<std::uint32_t>(rate))
                                              : Synth::ToVorbis(tone, 4.0f, channels, rate));
        MusicStream stream;
        stream.Start(path, true, 1.0f);

        const std::vector<float> heard = Pull(stream, Rate);
        ASSERT_EQ(heard.size(), 2 * Rate);
        for (std::size_t first = FadeFrames; first + Rate / 20 <= Rate; first += Rate / 20)
            EXPECT_GT(Level(heard, first, Rate / 20), 0.2f) << "at frame " << first;
    }
}

TEST(MusicStream, EndsUnlessLoopedAndTellsOnceWhatStoppedItOnTheWay) {
    constexpr std::size_t Frames = 4000;
    const AssetsFolder folder;
    folder.Write(Path, WaveAt(Tone(Frames, Rate), Rate));
    MusicStream stream;
    stream.Start(Path, false, 1.0f);
    EXPECT_EQ(Pull(stream, 2 * Frames).size(), 2 * Frames);
    EXPECT_FALSE(stream.IsSounding());
    EXPECT_EQ(stream.TakeRefusal(), std::nullopt);

    // Ten seconds, of which the file loses all but three once the music has begun.
    folder.Write(Path, WaveAt(Tone(10 * Rate, Rate), Rate));
    stream.Start(Path, true, 1.0f);
    EXPECT_EQ(Pull(stream, Rate).size(), 2 * Rate);
    std::filesystem::resize_file(folder.Path() / Path, 44 + 3 * Rate * 4);
    const std::size_t heard = Pull(stream, 20 * Rate).size() / 2;
    EXPECT_GT(heard, Rate);
    EXPECT_LT(heard, 2 * Rate);
    EXPECT_FALSE(stream.IsSounding());
    EXPECT_EQ(stream.TakeRefusal(), "its samples cannot be read to their end");
    EXPECT_EQ(stream.TakeRefusal(), std::nullopt);
}

TEST(MusicStream, FollowsItsVolumeAndFadesOutWithinAQuarterOfASecond) {
    constexpr std::size_t Frames = 4000;
    const std::string wave = WaveAt(Tone(Frames, Rate), Rate);
    const AssetsFolder folder;
    folder.Write(Path, wave);
    MusicStream stream;
    stream.Start(Path, true, 0.5f);
    const std::vector<float> sound = SamplesOf(wave, Frames);
    EXPECT_EQ(Misheard(Pull(stream, FadeFrames + Frames), sound, 0.5f), 0u);

    stream.SetVolume(0.25f);
    // The volume goes over within the next buffer.
    Pull(stream, BufferFrames);
    std::vector<float> heard = Pull(stream, Frames);
    EXPECT_NEAR(Level(heard, 0, Frames), 0.25f * Level(sound, 0, Frames), 1e-4f);

    stream.FadeOut();
    heard = Pull(stream, 2 * Rate);
    EXPECT_LE(heard.size(), 2 * FadeFrames);
    EXPECT_GT(Level(heard, 0, BufferFrames), 4 * Level(heard, heard.size() / 2 - BufferFrames, BufferFrames));
    EXPECT_FALSE(stream.IsSounding());
}

} // namespace
} // namespace Engine
