/*
 * Feeds touches and key presses to a canvas with a stick, a button on the Space key and a
 * full-screen fader, and checks what the controls make of them. Input is placed in the scene's
 * next frame and takes effect when that frame is stepped, so the helpers queue and step together.
 */
#include <gtest/gtest.h>

#include "engine/TestScene.h"
#include "engine/actors/KeyShortcut.h"
#include "engine/actors/ScreenFader.h"
#include "engine/actors/VirtualStick.h"
#include "engine/ui/Ui.h"

namespace Engine {
namespace {

class OnScreenControls : public testing::Test {
protected:
    using Phase = PointerEvent::Phase;

    OnScreenControls() {
        World.Root().Build("Canvas", [this](Node& canvas) {
            canvas.Add<Localization>();
            canvas.Add<Canvas>();
            Stick = &Ui::Add<VirtualStick>(canvas, "Stick", {.Anchor = Anchor::TopLeft, .Width = 200, .Height = 200});
            auto& button = Ui::Add<Button>(canvas, "Button", {.Anchor = Anchor::Right, .Width = 100, .Height = 100});
            button.GetNode().Add<KeyShortcut>(Key::Space);
            button.OnClick.Connect(canvas, [this] { ++Clicks; });
            Fader = &Ui::Add<ScreenFader>(canvas, "Fader", {.Anchor = Anchor::Fill});
        });
        World.Step(2);
    }

    void Touch(int finger, Phase phase, Vec2 position) {
        World.Next.Pointers = {{finger, phase, position}};
        World.Step();
    }

    // Press and release arrive in the same frame, and the shortcut must still count a click.
    void Tap(Key key) {
        World.Next.Keys = {{key, true}, {key, false}};
        World.Step();
    }

    TestScene World;
    VirtualStick* Stick = nullptr;
    ScreenFader* Fader = nullptr;
    int Clicks = 0;
};

TEST_F(OnScreenControls, TheStickFollowsItsFirstFingerAndCentresWhenHidden) {
    // The stick is 200 square in the corner, so its centre is at (100, 100). One pixel off centre
    // still reads as zero.
    Touch(1, Phase::Down, {101.0f, 100.0f});
    EXPECT_EQ(Stick->Value(), Vec2{});

    // Far outside the stick the value is capped at length 1. The second finger's touch must
    // neither steer nor release it.
    Touch(1, Phase::Move, {600.0f, 100.0f});
    Touch(2, Phase::Down, {100.0f, 10.0f});
    Touch(2, Phase::Up, {100.0f, 10.0f});
    EXPECT_EQ(Stick->Value(), (Vec2{1.0f, 0.0f}));

    Touch(1, Phase::Move, {100.0f, 10.0f});
    EXPECT_EQ(Stick->Value(), (Vec2{0.0f, 1.0f}));

    // The first finger is still down here, so it is the hiding that centres the stick.
    Stick->SetShown(false);
    EXPECT_EQ(Stick->Value(), Vec2{});
}

TEST_F(OnScreenControls, KeysWorkThemOnlyWhileNothingCoversThem) {
    // No release is sent for these two, so they stay held for the rest of the test. Up and left
    // together make 135 degrees.
    World.Next.Keys = {{Key::W, true}, {Key::Left, true}};
    World.Step();
    Tap(Key::Space);
    EXPECT_NEAR(Stick->Value().Angle(), 135.0f, 0.01f);
    EXPECT_EQ(Clicks, 1);

    // With game time stopped, the fade can only finish if it runs on real time. The 1.1 seconds
    // leave a margin over its one second.
    Time::SetScale(0.0f);
    FadeInEvent::Trigger(1.0f);
    EXPECT_EQ(Fader->Alpha, 0.0f);
    World.Run(1.1f);
    Tap(Key::Space);
    EXPECT_EQ(Fader->Alpha, 1.0f);
    EXPECT_EQ(Stick->Value(), Vec2{});
    EXPECT_EQ(Clicks, 1);

    FadeOutEvent::Trigger(1.0f);
    World.Run(1.1f);
    Tap(Key::Space);
    EXPECT_EQ(Clicks, 2);
}

} // namespace
} // namespace Engine
