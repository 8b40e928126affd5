/*
 * Lays the HUD out to its extremes through the layout editor, as a player's finger would, and
 * checks that what results can still be used. The helpers build on one another: `EditLayout` opens
 * and confirms the editor, `LayOutInCorner` pushes and sizes the panels inside it, and the
 * `Expect...` functions then open the windows in play and try their buttons. The managers are
 * reached through `Instance()`, so a run must have started before a panel is looked up. Failures
 * carry the screen and the layout as text, since one test goes through many of both.
 */
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "game/TestGame.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerDash.h"
#include "game/characters/player/PlayerReference.h"
#include "game/core/Events.h"
#include "game/core/GetManager.h"
#include "game/core/modals/ModalManager.h"
#include "game/core/time/TimeManager.h"
#include "game/core/ui/UIManager.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/economy/shop/ShopItem.h"
#include "game/dungeon/economy/shop/ShopItemUIReference.h"
#include "game/dungeon/economy/shop/ShopManager.h"
#include "game/items/inventory/Inventory.h"
#include "game/items/inventory/InventoryItemUIReference.h"
#include "game/items/inventory/InventoryUI.h"
#include "game/progression/powerups/PowerupManager.h"
#include "game/stats/Statistics.h"
#include "game/stats/StatsManager.h"
#include "playtest/bot/Thumbs.h"

namespace MyScript {
namespace {

using Engine::Rect;
using Engine::Widget;
using enum HudElementType;

/// What the layout editor moves and sizes.
constexpr HudElementType Adjustables[] = {
    BossHPBar, StatisticPanel, PowerupPanel, InventoryPanel, StatsPanel, ShopPanel, StationaryMovementJoystick,
    DashButton};

// The default branch serves `DashButton`, and would also answer with the dash button for a type
// that has no case here. A new entry in `Adjustables` therefore needs its own case, or the tests
// would check the wrong panel without a word.
Widget& PanelOf(HudElementType type) {
    switch (type) {
        case BossHPBar: return *DungeonGameManager::Instance().Panel.BossHPContainerObj;
        case StatisticPanel: return *Statistics::Instance().Panel.Obj;
        case PowerupPanel: return *PowerupManager::Instance().Panel.ActivePowerupObj;
        case InventoryPanel: return InventoryUI::Instance().Panel.InventoryObj->Get<Widget>();
        case StatsPanel: return *StatsManager::Instance().Panel.GlobalStatsObj;
        case ShopPanel: return ShopManager::Instance().Panel.ShopObj->Get<Widget>();
        case StationaryMovementJoystick: return *PlayerReference::Instance().Panel.StationaryMovementJoystickObj;
        default: return *PlayerReference::Instance().Panel.DashButtonObj;
    }
}

/// A hair of slack, for the rounding of a scaled rectangle.
bool IsOnTheCanvas(const Widget& widget) {
    const Rect canvas = Rect{{}, Engine::Canvas::Size()}.Grown(0.01f);
    const Rect bounds = widget.Bounds();
    return canvas.Contains(bounds.Min) && canvas.Contains(bounds.Max);
}

// The menu is opened only when its buttons are hidden, so calls can follow one another whatever
// state the last one left the menu in.
void TapMenu(TestGame& game, std::string_view button) {
    if (!UIManager::Instance().MenuButtonsContainer->IsActiveSelf()) game.Tap("MenuButton");
    game.Tap(button);
}

// `PointOn` throws when it finds no point to touch, and that becomes the answer here. Only
// `Playtest::Failure` is caught, so an error of another kind still ends the test.
bool IsReachable(const Widget& widget) {
    try {
        Playtest::PointOn(widget);
        return true;
    } catch (const Playtest::Failure&) {
        return false;
    }
}

/// Every slider to one end: below 0 for the smallest, above for the largest.
void SlideEverySize(TestGame& game, float towards) {
    // The slider's name is built from the type's, as in "DashButtonSizeSlider", so the two must be
    // kept in step.
    for (const HudElementType type : Adjustables) game.Drag(fmt::format("{}SizeSlider", type), {towards, 0});
}

/// Opens the layout editor, has `edit` change the layout, and confirms it.
void EditLayout(TestGame& game, const std::function<void()>& edit) {
    // A run must be on, with the menu button in reach. `edit` has to leave the editor open,
    // because the next tap is on its confirm button, and the settings are closed last so that play
    // can go on.
    TapMenu(game, "SettingButton");
    game.Tap("AdjustUIButton");
    game.Tap("AdjustUIStartButton");
    edit();
    game.Tap("AdjustUIConfirmButton");
    game.Tap("SettingObj/CloseButton");
}

/// Every panel pushed as far as it goes towards a corner, and then every slider to one end. The panels are made small
/// to be moved, and each is moved once nothing lies over it, since the pile in a corner covers most of some of them.
void LayOutInCorner(TestGame& game, Engine::Vec2 corner, float slidersTowards) {
    EditLayout(game, [&] {
        // This comes before any move: at their smallest the panels cover less of one another, so
        // more of them can be grasped.
        SlideEverySize(game, -1000);
        std::vector<HudElementType> unmoved(std::begin(Adjustables), std::end(Adjustables));
        while (!unmoved.empty()) {
            const auto next =
                std::ranges::find_if(unmoved, [](HudElementType type) { return IsReachable(PanelOf(type)); });
            // Each pass moves one panel and strikes it off, so eight panels take eight passes. If
            // none can be grasped, no later pass could change that, and the loop would never end
            // without this throw.
            if (next == unmoved.end()) throw Playtest::Failure("every panel that is left to move is covered");
            // The drag is longer than any screen used here is wide: corner {1, -1} gives {4000,
            // -4000} against 2560 at most. The panel thus ends at its limit wherever it began.
            game.Drag(PanelOf(*next).GetNode().Name(), corner * 4000.0f);
            unmoved.erase(next);
        }
        SlideEverySize(game, slidersTowards);
        // Checked while the editor is still open and after the last resize, since a panel that
        // grows in a corner is the one likely to leave the canvas.
        for (const HudElementType type : Adjustables) {
            EXPECT_TRUE(IsOnTheCanvas(PanelOf(type)))
                << Engine::NameOf(type) << " in the editor, towards " << corner.X << ", " << corner.Y;
        }
    });
}

void LayOutLargest(TestGame& game, Engine::Vec2 corner) {
    LayOutInCorner(game, corner, 1000);
}

/// Each window opens as it does in play, and its close button is whole on the canvas, on top, and closes it.
void ExpectEveryWindowCloses(TestGame& game, std::string_view where) {
    // The button is held by reference and the opening as a function, because the windows come up
    // in different ways: the shop by the merchant's event, the others from the menu.
    struct Window {
        HudElementType Type;
        Engine::Button& CloseButton;
        std::function<void()> Open;
    };
    const Window windows[] = {
        {ShopPanel, *ShopManager::Instance().Panel.CloseButton, [] { Events::ShopOnMerchantInteracted::Trigger(); }},
        {InventoryPanel, *InventoryUI::Instance().Panel.CloseButton, [&] { TapMenu(game, "InventoryButton"); }},
        {StatsPanel, *StatsManager::Instance().Panel.CloseButton, [&] { TapMenu(game, "GlobalStatsButton"); }},
        {StatisticPanel, *Statistics::Instance().Panel.CloseButton, [&] { TapMenu(game, "StatisticsButton"); }},
        {PowerupPanel, *PowerupManager::Instance().Panel.CloseButton, [&] { TapMenu(game, "PowerupButton"); }},
    };
    for (const auto& [type, close, open] : windows) {
        open();
        game.Run(0.5f);
        const Widget& panel = PanelOf(type);
        EXPECT_TRUE(IsOnTheCanvas(panel)) << Engine::NameOf(type) << " " << where;
        EXPECT_TRUE(IsOnTheCanvas(close)) << Engine::NameOf(type) << " " << where;
        EXPECT_TRUE(Playtest::IsUncovered(close)) << Engine::NameOf(type) << " " << where;
        // A covered button has already been reported by the line above. Skipping the tap lets the
        // loop go on to the remaining windows.
        if (!Playtest::IsUncovered(close)) continue;
        game.Tap(close);
        EXPECT_FALSE(panel.IsShown()) << Engine::NameOf(type) << " " << where;
    }
    // These three have no close button, so it is enough that they stand on the canvas.
    for (const HudElementType type : {BossHPBar, StationaryMovementJoystick, DashButton})
        EXPECT_TRUE(IsOnTheCanvas(PanelOf(type))) << Engine::NameOf(type) << " " << where;
}

// Three screens with four corners make twelve layouts. A screen keeps its game for all four
// corners, so each layout starts from the one before it and not from the default.
TEST(HudLayout, EveryWindowClosesAtItsLargestInEveryCornerOfEveryScreen) {
    constexpr Engine::Vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const Engine::Vec2i screen : {Engine::Vec2i{1024, 768}, {1920, 1080}, {2560, 1080}}) {
        TestGame game({.ScreenSize = screen});
        game.StartRun();
        // No boss is met in this test, so the bar is shown by hand to be laid out and measured.
        DungeonGameManager::Instance().Panel.BossHPContainerObj->SetShown(true);
        for (const Engine::Vec2 corner : corners) {
            LayOutLargest(game, corner);
            ExpectEveryWindowCloses(game,
                                    fmt::format("at {}x{}, towards {}, {}", screen.X, screen.Y, corner.X, corner.Y));
        }
    }
}

/// The editor shows each panel where it stands, but opens none of them: the buttons of the panels wait until it is
/// done. Whatever was tapped meanwhile, the fight goes on once the settings close.
TEST(HudLayout, APanelsButtonWaitsWhileTheLayoutIsEditedAndTimeRunsOnceTheSettingsClose) {
    TestGame game;
    game.StartRun();
    DungeonGameManager::SetIsOutOfCombat(false);
    // The dash's cooldown serves as the clock of the fight: it can refill only while game time
    // runs.
    const Engine::Cooldown& dash = GetManager::Player()->PlayerDash->Cooldown;

    const struct {
        const char* Button;
        HudElementType Panel;
    } cases[] = {{"InventoryButton", InventoryPanel},
                 {"GlobalStatsButton", StatsPanel},
                 {"StatisticsButton", StatisticPanel},
                 {"PowerupButton", PowerupPanel}};
    for (const auto& [button, type] : cases) {
        game.Tap("DashButton");
        ASSERT_TRUE(game.RunUntil([&] { return !GetManager::Player()->PlayerDash->IsDashing(); }));
        // The cooldown must still be running when the editor opens. Were it ready already, the
        // check after the settings close would prove nothing.
        ASSERT_FALSE(dash.IsReady()) << button;

        EditLayout(game, [&] {
            EXPECT_EQ(Engine::Time::Scale(), 0.0f) << "the fight goes on while the layout is edited";
            // The settings must be the sole reason for the pause. A panel that added its own would
            // leave the game stopped after the settings had closed.
            EXPECT_THAT(TimeManager::ActiveStopTimes(), testing::ElementsAre(StopTimeType::Setting))
                << "a panel that is only laid out is not open";
            // Two taps, because a button that toggled its panel would show it with the first and
            // hide it with the second, or the other way round.
            for (int tap = 0; tap < 2; ++tap) {
                TapMenu(game, button);
                EXPECT_TRUE(PanelOf(type).IsShown()) << button << " in the editor, tap " << tap + 1;
            }
        });
        EXPECT_FALSE(PanelOf(type).IsShown()) << button;
        // One full refill is just long enough if time runs at its normal pace from here on, and
        // leaves the dash unready if it is paused.
        game.Run(dash.RefillDuration);
        EXPECT_TRUE(dash.IsReady()) << "the game is still paused after " << button;
    }
}

/// Every slot of the bag holds an item, and so takes a finger.
void FillTheBag(TestGame& game) {
    // The same item is added until the inventory answers with an error, so the number of slots
    // need not be known here.
    const ItemBaseStatsSo& filler = ShopManager::Instance().ShopItems().front()->ItemBaseStatsSo;
    while (Inventory::CanAddItem(&filler) == ErrorType::None) Inventory::AddItem(filler, ItemSourceType::Shop, 1);

    // What could not be worn is refused, one notice each.
    while (!ModalManager::Instance().ModalContainerTransform->Children().empty()) {
        game.Run(0.5f);
        game.Tap("Modals/CloseButton");
    }
}

/// The merchant opens the shop and the bag together. The slots of the bag and the goods of the shop lie wholly clear of
/// the other panel, which could otherwise lie over them or catch a stray tap, and each item in either can be scrolled
/// to and takes a finger.
void ExpectTheShopAndTheBagBothServe(TestGame& game, std::string_view where) {
    Events::ShopOnMerchantInteracted::Trigger();
    game.Run(0.5f);
    const Widget& shop = PanelOf(ShopPanel);
    const Widget& bag = PanelOf(InventoryPanel);
    EXPECT_TRUE(IsOnTheCanvas(shop) && IsOnTheCanvas(bag)) << where;

    // The contents scroll and can be larger than their window, so the overlap is measured on the
    // part that shows and not on the whole rectangle.
    const Widget& slots = InventoryUI::Instance().Panel.InventoryItemsContentTransform->Get<Widget>();
    const Widget& goods = ShopManager::Instance().Panel.ShopContentTransform->Get<Widget>();
    EXPECT_FALSE(Engine::Canvas::VisiblePart(slots).Overlaps(shop.Bounds()))
        << "the bag's slots meet the shop " << where;
    EXPECT_FALSE(Engine::Canvas::VisiblePart(goods).Overlaps(bag.Bounds()))
        << "the shop's goods meet the bag " << where;

    // A failure to reach one item is noted and not thrown on, so a single run names all the items
    // that are out of reach.
    const auto expectReached = [&](Widget& part) {
        try {
            game.Reach(part);
        } catch (const Playtest::Failure& failure) {
            ADD_FAILURE() << failure.what() << " " << where;
        }
    };
    for (const auto& slot : slots.GetNode().ChildRefs<InventoryItemUIReference>()) {
        if (slot->IsActive()) expectReached(*slot->Button);
    }
    // Without goods the loop below would pass without having checked anything.
    ASSERT_FALSE(ShopManager::Instance().ShopItems().empty());
    for (const auto& good : ShopManager::Instance().ShopItems()) {
        expectReached(*good->UIReference->ItemButton);
        expectReached(*good->UIReference->BuyButton);
    }
    // The shop's button has to close the bag as well, since the merchant opened both.
    game.Tap(*ShopManager::Instance().Panel.CloseButton);
    EXPECT_FALSE(shop.IsShown() || bag.IsShown()) << where;
}

// Ten checks a screen: the first layout, all sliders at their largest, and the smallest and
// largest size in each of four corners. The bag is filled once and stays full throughout.
TEST(HudLayout, TheShopAndTheBagBothServeAtEverySizeInEveryCornerOfEveryScreen) {
    constexpr Engine::Vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const Engine::Vec2i screen : {Engine::Vec2i{1024, 768}, {1280, 1024}, {1920, 1080}, {2560, 1080}}) {
        const std::string size = fmt::format("at {}x{}", screen.X, screen.Y);
        TestGame game({.ScreenSize = screen});
        game.StartRun();
        FillTheBag(game);
        ExpectTheShopAndTheBagBothServe(game, size + " on the first layout");
        EditLayout(game, [&] { SlideEverySize(game, 1000); });
        ExpectTheShopAndTheBagBothServe(game, size + " with every slider at its largest");
        for (const Engine::Vec2 corner : corners) {
            const std::string towards = fmt::format("towards {}, {}", corner.X, corner.Y);
            LayOutInCorner(game, corner, -1000);
            ExpectTheShopAndTheBagBothServe(game, fmt::format("{} at the smallest, {}", size, towards));
            // The panels grow where they were left, without being pushed again, so this tests
            // growth out of a corner, where there is no room on two sides.
            EditLayout(game, [&] { SlideEverySize(game, 1000); });
            ExpectTheShopAndTheBagBothServe(game, fmt::format("{} at the largest, {}", size, towards));
        }
    }
}

TEST(HudLayout, ALayoutFromAWideScreenFitsASmallOneAndComesBackWhole) {
    TestGame game({.ScreenSize = {2560, 1080}});
    game.StartRun();
    LayOutLargest(game, {1, -1});
    // Reads offset and scale in the order of `Adjustables`, so two readings can be compared entry
    // by entry.
    const auto placed = [] {
        std::vector<std::pair<Engine::Vec2, float>> places;
        for (const HudElementType type : Adjustables)
            places.emplace_back(PanelOf(type).Layout.Offset, PanelOf(type).GetNode().LocalScale().X);
        return places;
    };
    const auto chosen = placed();

    // The size changes before the restart, so the layout made at 2560x1080 is loaded on a screen
    // that it was not made for.
    game.Resize({1024, 768});
    game.Restart();
    game.StartRun();
    ExpectEveryWindowCloses(game, "loaded at 1024x768");
    // The windows have just been found on the small canvas, yet the stored offsets and scales are
    // unchanged: the fitting must not be written back into the player's choice.
    EXPECT_EQ(placed(), chosen) << "what the player chose is kept for a screen where it fits";

    // This time there is no restart, so the layout has to follow the new size while the game runs.
    game.Resize({2560, 1080});
    game.Step(2);
    ExpectEveryWindowCloses(game, "back at 2560x1080");
}

} // namespace
} // namespace MyScript
