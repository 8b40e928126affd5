#include <cstdlib>
#include <thread>

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "engine/TestScene.h"
#include "engine/audio/AssetsFolder.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/UnfitSounds.h"
#include "engine/base/Log.h"
#include "engine/storage/Assets.h"
#include "engine/storage/UnfitFiles.h"
#include "synth/Vorbis.h"

namespace Engine {
namespace {

using testing::ElementsAre;

const AudioClip Coin("CoinPickup");
const AudioClip Click("ButtonClick");
const AudioClip Theme("MenuMusic");

Audio& AddAudio(Scene& scene, const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, true);
    return scene.Root().Add<Audio>(Audio::Output::Device);
}

/// Music is opened by a thread of its own, which the test waits for before the mixer tells what it found.
void AwaitMusic(Mixer& mixer) {
    while (mixer.IsMusicOpening()) std::this_thread::yield();
    mixer.StartWaitingMusic();
}

TEST(Audio, KeepsTheSameStateWithAndWithoutADevice) {
    for (const bool hasDevice : {true, false}) {
        TestScene scene;
        Audio& audio = AddAudio(scene, hasDevice ? "dummy" : "absent");
        scene.Step(2);
        ASSERT_EQ(audio.HasDevice(), hasDevice);

        audio.Loop(Theme, AudioTrack::Music, 0.5f);
        audio.Play({}, AudioTrack::Effects);
        audio.Play(Coin, AudioTrack::Effects, 0.8f);
        audio.SetTrackVolume(AudioTrack::Effects, 7.0f);
        audio.SetTrackVolume(AudioTrack::Music, 0.0f);
        audio.StopTrack(AudioTrack::Effects);
        scene.Step();

        EXPECT_THAT(audio.Recent(), ElementsAre(Playback{Theme, AudioTrack::Music, 0.5f, true},
                                                Playback{Coin, AudioTrack::Effects, 0.8f, false}));
        EXPECT_EQ(audio.TrackVolume(AudioTrack::Effects), 1.0f);
        EXPECT_EQ(audio.TrackVolume(AudioTrack::Music), 0.0f);
        EXPECT_EQ(audio.Music(), Theme);

        audio.StopTrack(AudioTrack::Music);
        EXPECT_FALSE(audio.Music());
    }
}

TEST(Audio, OpensTheDeviceAfterTheFirstFrameAndThenBeginsTheMusicAskedForBefore) {
    TestScene scene;
    Audio& audio = AddAudio(scene, "dummy");
    audio.Loop(Theme, AudioTrack::Music);
    scene.Step();
    EXPECT_FALSE(audio.HasDevice());
    scene.Step();
    ASSERT_TRUE(audio.HasDevice());
    EXPECT_TRUE(audio.IsMusicSounding());
}

TEST(Audio, AClipWithoutAFileIsListedAndPlaysAsSilence) {
    TestScene scene;
    Audio& audio = AddAudio(scene, "dummy");
    scene.Step(2);
    const AudioClip missing("NoSuchClip");

    audio.Play(missing, AudioTrack::UI);
    audio.Loop(missing, AudioTrack::Music);
    scene.Step();

    EXPECT_THAT(Audio::MissingClips(), testing::Contains(missing));
    EXPECT_THAT(Audio::MissingClips(), testing::Not(testing::Contains(Coin)));
}

TEST(Mixer, AFloodOfEffectsThinsItselfAndLeavesTheButtonsAlone) {
    TestScene scene;
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const auto mixer = Mixer::Open(scene.Root().Add<Audio>());
    // Looped, so that nothing ends by itself however slowly the test runs.
    const auto play = [&](AudioClip clip, AudioTrack track) { mixer->Play({clip, track, 1.0f, true}); };
    play(Click, AudioTrack::UI);

    for (int i = 0; i < 10; ++i) play(Coin, AudioTrack::Effects);
    EXPECT_EQ(mixer->VoicesOf(Coin).size(), 1u);

    for (int i = 0; i < 10; ++i) {
        scene.Run(0.05f);
        play(Coin, AudioTrack::Effects);
    }
    EXPECT_EQ(mixer->VoicesOf(Coin).size(), 4u);

    for (int i = 0; i < 10; ++i) {
        scene.Run(0.05f);
        for (const char* name : {"Sword", "Axe", "Hammer", "Spear", "Projectile", "Lightning", "Beam", "Ice"})
            play(AudioClip(fmt::format("{}Attack", name)), AudioTrack::Effects);
    }
    play(AudioClip("LevelUp"), AudioTrack::Effects);
    EXPECT_EQ(mixer->VoicesOf(AudioClip("LevelUp")).size(), 1u);
    EXPECT_EQ(mixer->VoicesOf(Click).size(), 1u);
}

// The built music and long effects are compressed and the short effects are not, so each override here comes in the
// other format. The sounds are far shorter than any that is built, which tells which file was opened.
TEST(Mixer, PlaysTheSoundsOfTheAssetsFolderInPlaceOfTheBuiltOnesWhateverTheirFormat) {
    constexpr std::size_t Frames = 1000;
    const Synth::Sound sound(Frames, Synth::Frame{0.25f, -0.25f});
    const std::tuple<AudioClip, AudioTrack, std::string> cases[] = {
        {Theme, AudioTrack::Music, "wav"},
        {AudioClip("EnterTheDungeon"), AudioTrack::Effects, "wav"},
        {Coin, AudioTrack::Effects, "ogg"},
    };
    for (const auto& [clip, track, extension] : cases) {
        SCOPED_TRACE(clip.Name());
        ASSERT_TRUE(Assets::Exists(fmt::format("audio/{}.{}", clip.Name(), extension == "wav" ? "ogg" : "wav")));
        const AssetsFolder folder;
        folder.Write(fmt::format("audio/{}.{}", clip.Name(), extension),
                     extension == "wav" ? Synth::ToWave(sound) : Synth::ToVorbis(sound, 6.0f, false));
        TestScene scene;
        setenv("SDL_AUDIODRIVER", "dummy", true);
        const auto mixer = Mixer::Open(scene.Root().Add<Audio>());
        mixer->Play({clip, track, 1.0f, true});
        mixer->StartWaitingMusic();
        AwaitMusic(*mixer);

        if (track == AudioTrack::Music) {
            EXPECT_EQ(Mixer::PathOf(clip), fmt::format("audio/{}.{}", clip.Name(), extension));
            EXPECT_TRUE(mixer->IsMusicSounding());
        } else {
            ASSERT_THAT(mixer->VoicesOf(clip), testing::SizeIs(1));
            EXPECT_EQ(Mix_GetChunk(mixer->VoicesOf(clip).front())->alen, Frames * 2 * sizeof(float));
        }
    }
}

TEST(Mixer, SaysWhyItPlaysNoSoundOfTheAssetsFolderThatIsTooLargeOrNotAFileAndPlaysTheRest) {
    Log::SetEnabled(true);
    for (const auto& [kind, make, problem] : UnfitFiles) {
        for (const auto& [clip, track] : {std::pair(Theme, AudioTrack::Music), {Coin, AudioTrack::Effects}}) {
            SCOPED_TRACE(fmt::format("{} as {}", kind, clip.Name()));
            const std::string path = Mixer::PathOf(clip);
            const AssetsFolder folder;
            std::filesystem::create_directories(folder.Path() / "audio");
            make(folder.Path() / path);
            TestScene scene;
            setenv("SDL_AUDIODRIVER", "dummy", true);
            const auto mixer = Mixer::Open(scene.Root().Add<Audio>());
            mixer->Play({clip, track, 1.0f, true});
            mixer->StartWaitingMusic();
            AwaitMusic(*mixer);
            mixer->Play({Click, AudioTrack::UI, 1.0f, true});

            ASSERT_FALSE(Log::Recent().empty());
            EXPECT_THAT(Log::Recent().back().Text,
                        testing::MatchesRegex(fmt::format("{} cannot be played: {}", path, problem)));
            EXPECT_FALSE(mixer->IsMusicSounding());
            EXPECT_THAT(mixer->VoicesOf(clip), testing::IsEmpty());
            EXPECT_THAT(mixer->VoicesOf(Click), testing::SizeIs(1));
        }
    }
    Log::SetEnabled(false);
}

std::ptrdiff_t CountLines(const std::string& pattern) {
    return std::ranges::count_if(Log::Recent(), [&](const Log::Line& line) {
        return testing::Matches(testing::MatchesRegex(pattern))(line.Text);
    });
}

std::string OddRate(long rate) {
    return fmt::format("it is sampled at {} Hz, and a sound may be sampled at 8000 to 192000 Hz", rate);
}

/// A player's build keeps no log, so a sound that is refused would otherwise only be missed. Music that starts again
/// is not told of again. Each file here is tiny; a long effect is refused once it has decoded longer than an effect
/// may last, whatever it claims. So is a file of more chained streams, or of a rate, than a decoder can open or
/// convert within its room, a wave whose chunks are not laid out as RIFF lays them, or of two formats, and a sound
/// that holds nothing to hear. So is every kind of sound that the game does not ship, and a file whose headers would
/// have a decoder take more than its room: Vorbis codebooks or comments of more than a decoder's stack or heap holds,
/// or a wave of more channels or chunks than a maker writes. Chunks that the reader passes over play, whatever they
/// claim: loops by the billion, a title of 16 MiB or one without its end. What is told is what the decoder found, not
/// an error that SDL kept from before.
TEST(Mixer, TellsOnceInEveryBuildOfEachSoundThatItRefuses) {
    Log::SetEnabled(false);
    const std::string noise = RandomBytes(5000);
    const std::string quiet = QuietMinute();
    const std::string tenth = ShortVorbis();
    const std::string tooManyStreams = Chained(std::vector(17, tenth));
    const std::string chainedStreams = "it chains more than 16 Ogg streams, and a sound may chain 16 at most";
    const std::string hugeBook = "a codebook of its has 2097151 entries, and a codebook may have 65536 at most";
    const std::string twoChunks = "it has more than one chunk of format or of samples, which decoders read differently";
    const std::string notVorbis = ", and an .ogg file must be Ogg Vorbis";
    const std::string aiff = "it is AIFF, and a .wav file must be a WAV of PCM or float samples";
    const std::string wide = Synth::ToVorbis(Synth::Sound(19'200), 1.0f, 8, 192'000);
    const std::string tone = WaveAt(Tone(4410, 44'100), 44'100);
    const std::string tooLong = "it lasts longer than the 10 seconds that an effect may last at most";
    const std::string unpadded = "a chunk of it claims 16777216 bytes, and the file holds 15 after its header";
    const std::tuple<AudioClip, AudioTrack, std::string, std::string> cases[] = {
        {Coin, AudioTrack::Effects, noise, "it is not a sound that can be decoded.*"},
        {Theme, AudioTrack::Music, noise, "it is not a sound that can be decoded.*"},
        {Click, AudioTrack::UI, quiet, tooLong},
        {Click, AudioTrack::UI, WaveOf(1, 1, 8, 8000, 88'000), tooLong},
        {Click, AudioTrack::UI, QuietMinuteClaimingASecond(), tooLong},
        {Coin, AudioTrack::Effects, QuietMinuteOfUntoldLength(), "it is FLAC" + notVorbis},
        {Theme, AudioTrack::Music, tooManyStreams, chainedStreams},
        {Coin, AudioTrack::Effects, tooManyStreams, chainedStreams},
        {Click, AudioTrack::UI, Chained({tenth, VorbisAt(tenth, 22050)}),
         "it is not a sound that can be decoded \\(its streams differ in their rate or channels\\)"},
        {Theme, AudioTrack::Music, VorbisAt(tenth, 4'194'302), OddRate(4'194'302)},
        {Coin, AudioTrack::Effects, VorbisAt(tenth, 4'194'302), OddRate(4'194'302)},
        {Theme, AudioTrack::Music, WaveAt(4'194'302, 40'000), OddRate(4'194'302)},
        {Click, AudioTrack::UI, WaveAt(4'100'000, 40'000), OddRate(4'100'000)},
        {Click, AudioTrack::UI, WaveAt(7999, 100), OddRate(7999)},
        {Coin, AudioTrack::Effects, WaveAt(192'001, 1000), OddRate(192'001)},
        {Theme, AudioTrack::Music, WaveEndingInAFormatAt(4'194'302), unpadded},
        {Click, AudioTrack::UI, WaveEndingInAFormatAt(44'100), unpadded},
        {Theme, AudioTrack::Music, WithChunk(WaveAt(44'100, 100), "fmt ", WaveAt(8000, 1).substr(20, 16)), twoChunks},
        {Theme, AudioTrack::Music, WaveOf(1, 2, 16, 44'100, 0), "it holds no samples"},
        {Coin, AudioTrack::Effects, WaveOf(1, 2, 16, 44'100, 0), "it holds no samples"},
        {Theme, AudioTrack::Music, AiffAt(4'194'302, 40'000), aiff},
        {Coin, AudioTrack::Effects, AiffAt(44'100, 1000), aiff},
        {Click, AudioTrack::UI, AiffAt(8000, 100, 257, 16), aiff},
        {Theme, AudioTrack::Music, VorbisOfAHugeCodebook(), hugeBook},
        {Coin, AudioTrack::Effects, VorbisOfAHugeCodebook(), hugeBook},
        {Click, AudioTrack::UI, VorbisOfHugeCodebooks(256),
         "a codebook of its has 8388607 entries, and a codebook may have 65536 at most"},
        {Theme, AudioTrack::Music, VorbisOfEmptyComments(20'000),
         "it has 20000 comments, and a sound may have 256 at most"},
        {Theme, AudioTrack::Music, FlacAtOneHertz(), "it is FLAC" + notVorbis},
        {Coin, AudioTrack::Effects, Mp3WithATitleClaiming16MiB(159'000), "it is MP3" + notVorbis},
        {Theme, AudioTrack::Music, WaveWithEmptyChunks(10'000, "data"), twoChunks},
        {Click, AudioTrack::UI, WaveWithEmptyChunks(100, "LIST"),
         "it has more than 64 chunks, and a wave may have 64 at most"},
        {Theme, AudioTrack::Music, quiet, ""},
        {Theme, AudioTrack::Music, Chained({tenth, tenth}), ""},
        {Coin, AudioTrack::Effects, Synth::ToVorbis(Synth::Sound(2 * Synth::SampleRate), 6.0f, false), ""},
        {Coin, AudioTrack::Effects, Chained(std::vector(16, tenth)), ""},
        {Coin, AudioTrack::Effects, WaveAt(8000, 100), ""},
        {Coin, AudioTrack::Effects, WaveAt(192'000, 1000), ""},
        {Coin, AudioTrack::Effects, WaveOf(3, 8, 32, 44'100, 1000), ""},
        {Theme, AudioTrack::Music, wide, ""},
        {Click, AudioTrack::UI, wide, ""},
        {Theme, AudioTrack::Music, WithChunk(tone, "smpl", SamplerChunk(1u << 31, {})), ""},
        {Click, AudioTrack::UI, WithChunk(tone, "smpl", SamplerChunk(1u << 31, {})), ""},
        {Theme, AudioTrack::Music, WithChunk(tone, "id3 ", Id3TitleClaiming16MiB()), ""},
        {Theme, AudioTrack::Music, WithChunk(tone, "LIST", TitleWithoutItsEnd()), ""},
        {Coin, AudioTrack::Effects, WithChunk(tone, "LIST", TitleWithoutItsEnd()), ""},
        {Theme, AudioTrack::Music, WithHalfAFrame(tone), ""},
        {Theme, AudioTrack::Music, WithChunk(tone, "iXML", std::string(4691, 'x')), ""},
        {Coin, AudioTrack::Effects, WithChunk(tone, "bext", std::string(603, '\0')), ""},
    };
    for (const auto& [clip, track, bytes, problem] : cases) {
        SCOPED_TRACE(fmt::format("{} on {}: {}", clip.Name(), track, problem));
        const std::string path = fmt::format("audio/{}.{}", clip.Name(),
                                             bytes.starts_with("RIFF") || bytes.starts_with("FORM") ? "wav" : "ogg");
        const std::string line = fmt::format("{} cannot be played: {}", path, problem);
        const AssetsFolder folder;
        folder.Write(path, bytes);
        TestScene scene;
        setenv("SDL_AUDIODRIVER", "dummy", true);
        const auto mixer = Mixer::Open(scene.Root().Add<Audio>());
        const std::ptrdiff_t linesBefore = CountLines(line);
        // One that is refused is asked for twice. Music that plays would fade out if it were started again.
        const bool isPlayed = problem.empty();
        SDL_SetError("an error from before");
        for (int time = 0; time < (isPlayed ? 1 : 2); ++time) {
            mixer->Play({clip, track, 1.0f, true});
            mixer->StartWaitingMusic();
            AwaitMusic(*mixer);
        }

        EXPECT_EQ(CountLines(line) - linesBefore, isPlayed ? 0 : 1);
        if (track == AudioTrack::Music) {
            EXPECT_EQ(mixer->IsMusicSounding(), isPlayed);
        } else {
            EXPECT_EQ(mixer->VoicesOf(clip).size(), isPlayed ? 1u : 0u);
        }
    }
}

/// A decoder that guesses from the content could be one for a format that the game neither ships nor checks, so a
/// file is opened only as what its name says it is, and refused for content of any other kind, named by what it is.
TEST(Mixer, OpensASoundOnlyAsWhatItsNameSaysItIs) {
    Log::SetEnabled(false);
    const std::string flac = QuietMinuteOfUntoldLength();
    const std::string vorbis = ShortVorbis();
    const std::string wave = WaveAt(44'100, 1000);
    const std::string asOgg = ", and an .ogg file must be Ogg Vorbis";
    const std::string asWave = ", and a .wav file must be a WAV of PCM or float samples";
    const std::tuple<AudioClip, AudioTrack, std::string, std::string, std::string> cases[] = {
        {Theme, AudioTrack::Music, "ogg", flac, "it is FLAC" + asOgg},
        {Theme, AudioTrack::Music, "wav", flac, "it is FLAC" + asWave},
        {Theme, AudioTrack::Music, "wav", vorbis, "it is Ogg Vorbis" + asWave},
        {Theme, AudioTrack::Music, "ogg", wave, "it is a WAV" + asOgg},
        {Coin, AudioTrack::Effects, "ogg", wave, "it is a WAV" + asOgg},
        {Coin, AudioTrack::Effects, "wav", vorbis, "it is Ogg Vorbis" + asWave},
        {Coin, AudioTrack::Effects, "wav", flac, "it is FLAC" + asWave},
        {Theme, AudioTrack::Music, "ogg", vorbis, ""},
        {Theme, AudioTrack::Music, "wav", wave, ""},
        {Coin, AudioTrack::Effects, "ogg", vorbis, ""},
        {Coin, AudioTrack::Effects, "wav", wave, ""},
    };
    for (const auto& [clip, track, extension, bytes, problem] : cases) {
        const std::string path = fmt::format("audio/{}.{}", clip.Name(), extension);
        SCOPED_TRACE(fmt::format("{} holding {:.4}: {}", path, bytes, problem));
        const AssetsFolder folder;
        folder.Write(path, bytes);
        TestScene scene;
        setenv("SDL_AUDIODRIVER", "dummy", true);
        const auto mixer = Mixer::Open(scene.Root().Add<Audio>());
        const std::ptrdiff_t linesBefore = CountLines(fmt::format("{} cannot be played: {}", path, problem));
        mixer->Play({clip, track, 1.0f, true});
        mixer->StartWaitingMusic();
        AwaitMusic(*mixer);

        const bool isPlayed = problem.empty();
        EXPECT_EQ(CountLines(fmt::format("{} cannot be played: {}", path, problem)) - linesBefore, isPlayed ? 0 : 1);
        if (track == AudioTrack::Music) {
            EXPECT_EQ(mixer->IsMusicSounding(), isPlayed);
        } else {
            EXPECT_EQ(mixer->VoicesOf(clip).size(), isPlayed ? 1u : 0u);
        }
    }
}

TEST(Limiter, HoldsALoudBurstUnderTheCeilingAndThenLetsGo) {
    constexpr int SampleRate = 1000;
    std::vector<float> samples(4 * SampleRate, 0.5f);
    std::fill_n(samples.begin() + 100, 100, -6.0f);

    Limiter(SampleRate).Process(samples);

    EXPECT_EQ(samples[99], 0.5f);
    EXPECT_FLOAT_EQ(std::ranges::min(samples), -Limiter::Ceiling);
    EXPECT_LT(samples[200], 0.1f);
    EXPECT_NEAR(samples.back(), 0.5f, 1e-3f);
}

} // namespace
} // namespace Engine
