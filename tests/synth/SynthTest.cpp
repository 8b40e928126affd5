#include <fstream>

#include <gmock/gmock.h>

#include "engine/storage/TemporaryFolder.h"
#include "synth/Mixdown.h"

namespace Synth {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// The recipes go into a folder of this process's own: a file of the same name that another user or checkout left in
// the shared temporary folder would otherwise be read in their place.
Sound Synthesise(std::string_view recipe) {
    static const Engine::TemporaryFolder folder;
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::filesystem::path file = folder.Path() / (test + ".recipe");
    if (!(std::ofstream(file) << recipe)) throw std::runtime_error("cannot write " + file.string());
    return Mixdown(ReadRecipe(file));
}

TEST(Notation, FollowsTheChordsAndHoldsAcrossBars) {
    const Harmony section[] = {ParseHarmony("Am"), ParseHarmony("F,E7")};

    EXPECT_THAT(ParseLine(Split("Bb4 . 10? 1 | - - 7 -", ' '), section, ParseKey("E3")),
                ElementsAre(FieldsAre(70, 0.0, 0.25, 1.0f), FieldsAre(72, 0.5, 0.25, 0.5f),
                            FieldsAre(57, 0.75, 0.75, 1.0f), FieldsAre(62, 1.5, 0.5, 1.0f)));
}

TEST(Instrument, EveryPitchedWaveIsInTune) {
    for (const Wave shape : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square, Wave::String}) {
        const Layer layer{.Shape = shape, .Bandpass = {880.0f, 880.0f}, .Resonance = 10.0f, .Decay = 2.0f};
        const Sound note = RenderNote({&layer, 1}, ParseKey("A5"), 1.0f);

        int cycles = 0;
        for (std::size_t i = FramesIn(0.1); i < FramesIn(0.6); ++i)
            cycles += note[i - 1].Left < 0.0f && note[i].Left >= 0.0f;
        EXPECT_NEAR(cycles, 440, 1) << "wave " << static_cast<int>(shape);
    }
}

TEST(Mixdown, WhatRingsPastTheEndOfALoopIsHeardAtItsStart) {
    const Sound loop = Synthesise("music bar=1\ninstrument bell\nsine decay=3\nsection C\nbell . . . A4");

    ASSERT_EQ(loop.size(), FramesIn(1.0));
    EXPECT_GT(PeakOf({loop.begin(), loop.begin() + 200}), PeakOf(loop) - 10.0f);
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
        EXPECT_THAT([&] { Synthesise(mistake.first); },
                    testing::ThrowsMessage<RecipeError>(testing::HasSubstr(mistake.second)));
    }
}

} // namespace
} // namespace Synth
