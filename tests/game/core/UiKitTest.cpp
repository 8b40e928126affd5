/*
 * Builds single widgets on a bare panel and drives them with simulated taps, holds, drags and
 * time. Most checks read the widget's own state after the game has stepped, since input and
 * animation take effect as frames pass. Time scale and the lit dots are shared by the whole game
 * and not held by the panel, so a test that depends on them sets them first.
 */
#include "game/TestGame.h"
#include "game/core/ui/BaseHighlighterReference.h"
#include "game/core/ui/DragUIWindow.h"
#include "game/core/ui/Tabs.h"
#include "game/core/ui/UIFlashImage.h"
#include "game/core/ui/UIManager.h"

namespace MyScript {
namespace {

using namespace Engine;
using testing::ElementsAre;

struct UiKit : testing::Test {
    TestGame Game;
    Widget& Panel = Ui::Panel(Canvas::Root(), "TestPanel", {.Anchor = Anchor::Centre, .Width = 500, .Padding = 40});
};

TEST_F(UiKit, AHoldStartsAtTheThresholdAndRepeatsWhilePaused) {
    auto& button = ImageTextButtonReference::Build(Panel, "Held");
    std::string heard;
    button.HoldThreshold = 0.5f;
    button.HoldInterval = 0.2f;
    button.OnHoldStart = [&] { heard += "start "; };
    button.OnHoldEvent = [&] { heard += "repeat "; };
    button.OnHoldEnd = [&] { heard += "end "; };
    // The scale stays at zero for both holds, so the thresholds have to be measured in unscaled
    // time.
    Time::SetScale(0.0f);
    Game.Step();

    Game.Hold("Held", 0.4f);
    // The first hold ends at 0.4 seconds, before the threshold, and gives only an "end". This one
    // starts at 0.5 and repeats at 0.7 and 0.9. A third repeat would be due at 1.1, after the
    // release.
    Game.Hold("Held", 1.0f);
    EXPECT_EQ(heard, "end start repeat repeat end ");
}

TEST_F(UiKit, ADotStaysLitWhileAnyBelowItIs) {
    // Clears dots that the game itself may have lit, so that the count below is exact.
    DotNotificationManager::TurnOffAllNotification();
    auto &top = DotNotification::Build(Panel), &middle = DotNotification::Build(Panel);
    auto &left = DotNotification::Build(Panel), &right = DotNotification::Build(Panel);
    middle.SetParentNotification(top);
    left.SetParentNotification(middle);
    right.SetParentNotification(middle);

    left.SetIsActive(true);
    right.SetIsActive(true);
    left.SetIsActive(false);
    // The right dot is still lit, so its ancestors must stay lit even when the top one is told to
    // go out. Right, middle and top make up the three active dots.
    top.SetIsActive(false);
    EXPECT_TRUE(top.GetNode().IsActiveSelf());
    EXPECT_FALSE(left.GetNode().IsActiveSelf());
    EXPECT_EQ(DotNotificationManager::ActiveDotNotifications().size(), 3u);

    DotNotificationManager::TurnOffAllNotification();
    EXPECT_FALSE(top.GetNode().IsActiveSelf());
    EXPECT_THAT(DotNotificationManager::ActiveDotNotifications(), ElementsAre());
}

TEST_F(UiKit, TabsShowOnePageAtATime) {
    auto& tabs = TabGroup::Build(Panel, "Tabs");
    Widget &first = Ui::Well(Panel, "First"), &second = Ui::Well(Panel, "Second");
    auto& firstTab = tabs.AddTab("FirstTab", "General/Yes", first);
    tabs.AddTab("SecondTab", "General/No", second);
    const auto shown = [&] { return std::pair(first.IsShown(), second.IsShown()); };
    Game.Step();
    EXPECT_EQ(shown(), std::pair(true, false));

    Game.Tap("SecondTab");
    EXPECT_EQ(shown(), std::pair(false, true));
    EXPECT_EQ(firstTab.FocusImageReference->CurrentState(), FocusImageReference::State::None);

    // The stranger belongs to another group, though its page is the second one. The group must not
    // show that page for it, but falls back to its own first tab.
    tabs.OnTabSelected(TabGroup::Build(Panel, "Others").AddTab("Stranger", "", second));
    EXPECT_EQ(shown(), std::pair(true, false));
    tabs.ForceResetTabs();
    EXPECT_EQ(shown(), std::pair(false, false));
}

TEST_F(UiKit, AFullButtonSaysMaxAndIgnoresTaps) {
    auto& price = TextLocalizeImageTextButton::Build(Panel, "Price", "General/Unlock", Icons::Star);
    int clicks = 0;
    price.Button->OnClick.Connect(price, [&] { ++clicks; });
    // Full comes first, so its tap must leave the count at 0 and the tap in the Normal state must
    // bring it to 1. In the other order a click let through by Full would be harder to tell apart.
    for (const auto state : {ButtonStateType::Full, ButtonStateType::Normal}) {
        price.SetStateType(state);
        Game.Step();
        Game.TapAt(price.Button->Bounds().Centre());
        EXPECT_EQ(clicks, state == ButtonStateType::Normal ? 1 : 0);
    }
    EXPECT_EQ(price.ValueText->Content(), "Max");
    EXPECT_EQ(price.TextLocalize->Content(), "Unlock");
}

TEST_F(UiKit, AWindowIsDraggedOnlyWhileItHasTheHandle) {
    auto& handle = Panel.GetNode().Add<DragUIWindow>();
    handle.ShouldSetAsLastSiblingOnDrag = true;
    // A sibling added after the panel. Without it the panel would already be the last child, and
    // the check on the order would prove nothing.
    Ui::Layer(Canvas::Root(), "Later");
    Game.Resize({2560, 1440});
    Game.Step();

    Game.Drag("TestPanel", {120, -60});
    EXPECT_EQ(Canvas::Root().Children().back(), &Panel.GetNode());
    handle.Destroy();
    Game.Step();
    Game.Drag("TestPanel", {50, 50});
    // Only the first drag may count. If the second one still moved the panel, its offset would be
    // 170, -10.
    EXPECT_LT(Distance(Panel.Layout.Offset, {120, -60}), 0.01f);
}

TEST_F(UiKit, APauseFreezesTheHighlightButNotTheFlash) {
    auto& highlight = BaseHighlighterReference::Build(Panel);
    auto& flash = UIFlashImage::Build(Panel);
    highlight.SetActive(true);
    highlight.ToggleHighlight(true);
    Game.Run(1.25f);

    Time::SetScale(0.0f);
    flash.TriggerFlashEffect();
    Game.Run(0.5f);
    // Half the time gives half the opacity, although the time scale is zero. After 1.1 seconds in
    // all the flash has ended and switched its object off.
    EXPECT_NEAR(flash.Root().Skin.Fill.A, flash.FlashColor.A * 0.5f, 0.03f);
    Game.Run(0.6f);
    EXPECT_FALSE(flash.Obj->IsActiveSelf());
    // The same value that 1.25 seconds of play led to, so the 1.1 seconds of pause have added
    // nothing.
    EXPECT_NEAR(highlight.Root().Alpha, 0.75f, 0.03f);

    highlight.ToggleHighlight(false);
    EXPECT_EQ(highlight.Root().Alpha, 0.0f);
    EXPECT_EQ(highlight.Obj->LocalScale().X, 1.0f);
}

TEST_F(UiKit, AnItemsExperienceBarSurvivesALevelThatNeedsNothing) {
    auto& bar = Pool::Spawn(UIManager::ItemExperienceInfoReference, Panel);
    bar.OnValueChanged(3, 40, 100);
    EXPECT_EQ(bar.LevelText->Content(), "Lv. 3 -");
    EXPECT_FLOAT_EQ(bar.ExperienceSlider->Value(), 0.4f);
    // A requirement of 0 would make the ratio 0 / 0, which is not a number. The bar has to show
    // empty instead.
    bar.OnValueChanged(5, 0, 0);
    EXPECT_EQ(bar.ExperienceSlider->Value(), 0.0f);
}

} // namespace
} // namespace MyScript
