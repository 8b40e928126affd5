/*
 * Plays clips on a small rig and checks which events fire, in what order and in what pose, and
 * which clip wins when several could play. The fixture's listeners append event names to `Heard`,
 * so a string such as "abc" is the record of a run. Tests change state, triggers or speed and then
 * step frames; high speeds squeeze a whole clip into one frame.
 */
#include <gtest/gtest.h>

#include "engine/TestScene.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Config.h"

namespace Engine {
namespace {

enum class Stance { Rest, Strike, Cast };

const Symbol Down{"Down"}, Hurt{"Hurt"};

AnimationClip Parse(std::string_view text) {
    AnimationClip clip;
    ConfigReader::Parse("clip.json", text, [&](ConfigReader& in) { in.Into(clip); });
    return clip;
}

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        // Event and key times are fractions of the duration, so "b" comes after 0.05 seconds.
        // Blade.X is added to the position the blade was built with: 1 at the start, 2 halfway, 3
        // at the end.
        const AnimationClip swing = Parse(R"({"Duration": 0.1, "Events": [[0, "a"], [0.5, "b"], [1, "c"]], "Tracks": {
            "Blade.X": [[0, 0], [1, 2, "Linear"]], "Blade.Alpha": [[0, 0.5]], "Glow.Active": [[0, false], [0.5, true]]}})");
        Root = &World.Root().Build("Rig", [&](Node& node) {
            Blade = &node.AddChild("Arm").AddChild("Blade", {1.0f, 0.0f}).Add<SpriteRenderer>();
            Glow = &node.AddChild("Glow");
            Glow->SetActive(false);
            Rig = &node.Add<Animator>();
            Rig->BlendTime = 0.0f;
            // Order is importance: an earlier clip outranks a later one. Rest has no condition and
            // comes last, so it plays when nothing else applies.
            Rig->Add(AnimationClip().Named("Fall"), PlayWhen::Bool(Down));
            Rig->Add(swing.Named("Cast"), PlayWhen::State(Stance::Cast).ToTheEnd());
            Rig->Add(swing.Named("Strike"), PlayWhen::State(Stance::Strike));
            Rig->Add(AnimationClip().Named("Flinch").Lasting(0.1f), PlayWhen::Trigger(Hurt));
            Rig->Add(AnimationClip().Named("Rest"));
        });
        // No clip holds "x" as built; the loop test renames an event to it. These listeners
        // connect before those of a test, so an event is recorded before a test reacts to it.
        for (const char* name : {"a", "b", "c", "x"})
            Rig->OnEvent(Symbol(name)).Connect(*Root, [this, name] { Heard += name; });
    }

    AnimationClip& Clip(std::string_view name) {
        return *Rig->FindClip([name](const AnimationClip& clip) { return clip.Name == name; });
    }
    std::string Playing() const { return Rig->CurrentClip()->Name; }

    TestScene World;
    Node* Root = nullptr;
    Node* Glow = nullptr;
    SpriteRenderer* Blade = nullptr;
    Animator* Rig = nullptr;
    std::string Heard;
};

TEST_F(AnimatorTest, ALongFrameFiresEachEventOnceInOrderAndInItsPose) {
    // Although one frame passes the whole clip, the listener must see the rig as it stands at the
    // event's own time and not at the frame's end.
    Rig->OnEvent(Symbol("b")).Connect(*Root, [this] {
        EXPECT_FLOAT_EQ(Blade->GetNode().LocalPosition().X, 2.0f);
        EXPECT_TRUE(Glow->IsActiveSelf());
    });
    // A frame now advances 50 / 60 = 0.83 seconds, more than eight times the clip's length.
    Rig->Speed = 50.0f;
    Rig->SetState(Stance::Strike);
    EXPECT_EQ(Heard, "");
    World.Step(3);
    EXPECT_EQ(Heard, "abc");
    EXPECT_FLOAT_EQ(Blade->GetNode().LocalPosition().X, 3.0f);
}

TEST_F(AnimatorTest, ALoopFiresReboundEventsOnEveryLap) {
    Clip("Strike").Loops = true;
    Clip("Strike").Events[1].Name = Symbol("x");
    // One frame advances 13 / 60 = 0.217 seconds, or 2.17 laps: two full rounds of "axc" and the
    // "a" that opens the third.
    Rig->Speed = 13.0f;
    Rig->SetState(Stance::Strike);
    World.Step();
    EXPECT_EQ(Heard, "axcaxca");
}

TEST_F(AnimatorTest, NothingFiresWhilePaused) {
    Time::SetScale(0.0f);
    Rig->SetState(Stance::Strike);
    World.Step(5);
    EXPECT_EQ(Heard, "");
}

TEST_F(AnimatorTest, AListenerThatRestartsTheClipDropsItsLaterEvents) {
    // The restart comes in the middle of a frame that would have reached "c". That event belongs
    // to the abandoned run and is dropped; the new run starts in the next frame and is cut at "b"
    // again.
    Rig->OnEvent(Symbol("b")).Connect(*Root, [this] {
        Rig->SetState(Stance::Rest);
        Rig->SetState(Stance::Strike);
    });
    Rig->Speed = 50.0f;
    Rig->SetState(Stance::Strike);
    World.Step(2);
    EXPECT_EQ(Heard, "abab");
}

TEST_F(AnimatorTest, AListenerThatPoolsTheAnimatorLeavesItAsItWasBuilt) {
    // Set by hand and not by a clip, so it must survive the reset. The clip's own alpha goes to
    // ClipTint, which returns to white.
    Blade->Tint.A = 0.4f;
    Rig->OnEvent(Symbol("b")).Connect(*Root, [this] {
        Root->SetActive(false);
        Root->SetActive(true);
    });
    Rig->Speed = 50.0f;
    Rig->SetState(Stance::Cast);
    World.Step(3);

    EXPECT_EQ(Heard, "ab");
    EXPECT_EQ(Playing(), "Rest");
    EXPECT_FLOAT_EQ(Blade->GetNode().LocalPosition().X, 1.0f);
    EXPECT_FALSE(Glow->IsActiveSelf());
    EXPECT_EQ(Blade->ClipTint, Palette::White);
    EXPECT_EQ(Blade->Tint.A, 0.4f);
}

TEST_F(AnimatorTest, OnlyAMoreImportantClipCutsShortOneThatPlaysToTheEnd) {
    Rig->SetState(Stance::Cast);
    Rig->SetState(Stance::Rest);
    // Cast outranks Flinch and plays to its end, so this trigger is lost and not kept for later.
    // Flinch lasts 0.1 seconds and would still be playing at the check if it had followed Cast.
    Rig->SetTrigger(Hurt);
    World.Run(0.12f);
    EXPECT_EQ(Heard, "abc");
    EXPECT_EQ(Playing(), "Rest");

    Rig->SetTrigger(Hurt);
    World.Step(2);
    EXPECT_EQ(Playing(), "Flinch");

    Rig->SetState(Stance::Cast);
    // Fall outranks Cast and cuts it short at once, without a frame in between.
    Rig->SetBool(Down, true);
    EXPECT_EQ(Playing(), "Fall");
}

TEST(AnimationClip, RefusesBrokenData) {
    // In turn: no duration, an unknown property, a track without keys, a key without a value,
    // events out of order, and an event past the end.
    for (const char* text :
         {R"({"Duration": 0})", R"({"Duration": 1, "Tracks": {"Body.Spin": [[0, 1]]}})",
          R"({"Duration": 1, "Tracks": {"X": []}})", R"({"Duration": 1, "Tracks": {"X": [[0]]}})",
          R"({"Duration": 1, "Events": [[0.6, "a"], [0.5, "b"]]})", R"({"Duration": 1, "Events": [[1.5, "a"]]})"}) {
        EXPECT_THROW(Parse(text), AssetError) << text;
    }
}

} // namespace
} // namespace Engine
