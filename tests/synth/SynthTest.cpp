/*
 * Follows sound from the text of a recipe to the bytes of a sound file and back: the notation is
 * parsed, notes are rendered, the mixdown turns them into frames, and the encoder's output is
 * decoded for comparison. Loops get close attention, because their last frame is followed by the
 * first, so both the length and the step across that seam have to survive the codec. Two helpers
 * measure such steps and differences, and the others turn short recipes into sounds.
 */
#include <fstream>
#include <numbers>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/storage/TemporaryFolder.h"
#include "synth/Mixdown.h"
#include "synth/SoundFile.h"
#include "synth/Vorbis.h"

namespace Synth {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// The recipes go into a folder of this process's own: a file of the same name that another user or checkout left in
// the shared temporary folder would otherwise be read in their place.
Recipe Read(std::string_view recipe) {
    static const Engine::TemporaryFolder folder;
    // The file bears the name of the running test, so a second recipe in the same test overwrites
    // the first, and outside a test there is no name to take.
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::filesystem::path file = folder.Path() / (test + ".recipe");
    if (!(std::ofstream(file) << recipe)) throw std::runtime_error("cannot write " + file.string());
    return ReadRecipe(file);
}

Sound Synthesise(std::string_view recipe) {
    return Mixdown(Read(recipe));
}

// The last frame is followed by frame 0, so this also measures the seam of a loop.
float StepAfter(const Sound& sound, std::size_t frame) {
    const Frame now = sound[frame];
    const Frame next = sound[(frame + 1) % sound.size()];
    return std::max(std::abs(next.Left - now.Left), std::abs(next.Right - now.Right));
}

float LargestDifference(const Sound& one, const Sound& other, std::size_t from, std::size_t count) {
    float largest = 0.0f;
    for (std::size_t i = from; i < from + count; ++i)
        largest = std::max({largest, std::abs(one[i].Left - other[i].Left), std::abs(one[i].Right - other[i].Right)});
    return largest;
}

TEST(Notation, FollowsTheChordsAndHoldsAcrossBars) {
    const Harmony section[] = {ParseHarmony("Am"), ParseHarmony("F,E7")};

    // Four steps make a bar here, and times count in bars. From E3 up, 1 in Am is A3 = 57 and 10
    // is C5 = 72; the ? halves its level. The two dashes carry the 57 over the bar line to a
    // length of 0.75. The 7 falls where E7 has followed F, and gives D4 = 62.
    EXPECT_THAT(ParseLine(Split("Bb4 . 10? 1 | - - 7 -", ' '), section, ParseKey("E3")),
                ElementsAre(FieldsAre(70, 0.0, 0.25, 1.0f), FieldsAre(72, 0.5, 0.25, 0.5f),
                            FieldsAre(57, 0.75, 0.75, 1.0f), FieldsAre(62, 1.5, 0.5, 1.0f)));
}

TEST(Instrument, EveryPitchedWaveIsInTune) {
    for (const Wave shape : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square, Wave::String}) {
        // The narrow band at 880 Hz keeps overtones from adding zero crossings. Half a second of
        // A5 then has 880 * 0.5 = 440 of them upwards, give or take one cut by the window.
        const Layer layer{.Shape = shape, .Bandpass = {880.0f, 880.0f}, .Resonance = 10.0f, .Decay = 2.0f};
        const Sound note = RenderNote({&layer, 1}, ParseKey("A5"), 1.0f);

        int cycles = 0;
        for (std::size_t i = FramesIn(0.1); i < FramesIn(0.6); ++i)
            cycles += note[i - 1].Left < 0.0f && note[i].Left >= 0.0f;
        EXPECT_NEAR(cycles, 440, 1) << "wave " << static_cast<int>(shape);
    }
}

TEST(Mixdown, WhatRingsPastTheEndOfALoopIsHeardAtItsStart) {
    // The note starts on the fourth step, at 0.75 s, and rings for longer than the loop lasts. The
    // first 200 frames can only hold its tail.
    const Sound loop = Synthesise("music bar=1\ninstrument bell\nsine decay=3\nsection C\nbell . . . A4");

    ASSERT_EQ(loop.size(), FramesIn(1.0));
    EXPECT_GT(PeakOf({loop.begin(), loop.begin() + 200}), PeakOf(loop) - 10.0f);
}

TEST(SoundFile, MusicAndLongEffectsAreCompressedAndDecodeToTheirOwnLength) {
    // The effects are told apart by length, while music is compressed however short.
    const std::pair<const char*, const char*> cases[] = {
        {"effect\ninstrument a\nsine decay=.3", ".wav"},
        {"effect\ninstrument a\nsine decay=3", ".ogg"},
        {"music bar=.4\ninstrument a\nsine decay=.2\nsection C\na 1", ".ogg"},
    };
    for (const auto& [text, extension] : cases) {
        SCOPED_TRACE(text);
        const Recipe recipe = Read(text);
        const Sound sound = Mixdown(recipe);
        const SoundFile file = ToFile(recipe, sound);

        ASSERT_EQ(file.Extension, extension);
        if (file.Extension == ".ogg") {
            EXPECT_EQ(FromVorbis(file.Bytes).size(), sound.size());
        }
    }
}

// The game loops music by seeking back to the start of the decoded file. Lengths of no round number of the codec's
// blocks show whether its padding is cut off again.
TEST(SoundFile, DecodedMusicLoopsWithoutAGapOrAStep) {
    for (const char* bar : {".37", "1.013", "2.5"}) {
        SCOPED_TRACE(bar);
        const Recipe recipe =
            Read(fmt::format("music bar={} reverb=1\ninstrument pad reverb=.5\n"
                             "saw attack=.02 sustain=.8 release=.4 lowpass=1500\nsection Am\npad c",
                             bar));
        const Sound sound = Mixdown(recipe);
        const Sound decoded = FromVorbis(ToFile(recipe, sound).Bytes);
        ASSERT_EQ(decoded.size(), sound.size());

        const std::size_t edge = std::min<std::size_t>(2000, sound.size() / 4);
        // The steps near both ends are the yardstick; the ranges stop one short, so that the seam
        // is not measured against itself.
        float steepest = 0.0f;
        for (std::size_t i = 0; i + 1 < edge; ++i)
            steepest = std::max({steepest, StepAfter(decoded, i), StepAfter(decoded, decoded.size() - edge + i)});
        EXPECT_LE(StepAfter(decoded, decoded.size() - 1), 1.5f * steepest);

        const float tolerance = GainOf(PeakOf(sound)) / 20.0f;
        EXPECT_LT(LargestDifference(decoded, sound, 0, edge), tolerance);
        EXPECT_LT(LargestDifference(decoded, sound, sound.size() - edge, edge), tolerance);
    }
}

// The decoder drops a loop's lead-in from the first page of sound and the padding from the last. Some of these lengths
// fit in the codec's first long block, and would end on that page.
TEST(Vorbis, ALoopOfAnyLengthDecodesToItselfInStep) {
    for (const std::size_t length : {1, 2, 127, 128, 129, 133, 400, 448, 1000}) {
        SCOPED_TRACE(length);
        Sound loop;
        for (std::size_t i = 0; i < length; ++i) {
            // One whole period fills the loop, so it joins itself at any length. The wave stays
            // between 0.1 and 0.3, so silence in place of a lost frame would show, as would
            // swapped channels.
            const float wave = 0.2f + 0.1f * std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(i) /
                                                      static_cast<float>(length));
            loop.push_back({wave, -0.5f * wave});
        }
        const Sound decoded = FromVorbis(ToVorbis(loop, 6.0f, true));

        ASSERT_EQ(decoded.size(), loop.size());
        EXPECT_LT(LargestDifference(decoded, loop, 0, length), 0.01f);
    }
}

TEST(Vorbis, AQualityThatTheEncoderRefusesIsNamed) {
    EXPECT_THAT([] { ToVorbis(Sound(100), -2.0f, false); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("quality")));
}

TEST(Recipe, MistakesAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"instrument a\nsine decoy=1", ".recipe:2: 'decoy=1' is not an option"},
        {"instrument a\nsine hz=100>200", "is not FROM>TO/SECONDS"},
        {"instrument a pan=2", "is not between -1 and 1"},
        {"sine", "needs an instrument"},
        {"section C\nlute 1", "no instrument 'lute'"},
        {"instrument a\nsection C C C\na 1 | 5", "2 bars do not fill a section of 3"},
        {"instrument a\nsection C\na H4", "'H4' is not a note"},
        {"effect", "makes no sound"},
        {"effect loudness=0\ninstrument a\nsine", "too high for the peaks"},
    };
    for (const auto& mistake : cases) {
        // Runs the mixdown too, so a mistake counts whichever stage finds it.
        EXPECT_THAT([&] { Synthesise(mistake.first); },
                    testing::ThrowsMessage<RecipeError>(testing::HasSubstr(mistake.second)));
    }
}

} // namespace
} // namespace Synth
