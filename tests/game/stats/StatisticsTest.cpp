/*
 * Covers a single statistic's rule for taking values, the saved totals that outlive a restart, and
 * the panel that shows them. Values go in through Statistics::ModifyValue or a save record and are
 * read back either directly or as the text of a row. The panel tests tap through the menu as a
 * player would, so they also depend on what covers what on the screen.
 */
#include "game/TestGame.h"
#include "game/core/save/SaveRecords.h"
#include "game/core/ui/UIManager.h"
#include "game/stats/Statistics.h"

namespace MyScript {
namespace {

using enum StatisticType;

TEST(Statistics, EachRuleTakesOrRefusesANewValue) {
    TestGame game;
    const struct {
        NewValueType rule;
        float offered;
        std::optional<float> announced;
    } cases[] = {
        {NewValueType::Highest, 11, 11}, {NewValueType::Highest, 10}, {NewValueType::Lowest, 9, 9},
        {NewValueType::Lowest, 10},      {NewValueType::Add, 3, 13},  {NewValueType::None, 10, 10},
    };
    // The stat starts at 10 in each case. An equal value is refused by Highest and Lowest, while
    // None takes it and announces it. A case that leaves out its last field expects silence and an
    // unchanged 10.
    for (const auto& [rule, offered, announced] : cases) {
        Statistics::ValueStat stat(RoomCleared, rule, 10);
        std::optional<float> heard;
        stat.OnValueChanged.Connect(game.Scene().Root(), [&](StatisticType, float value) { heard = value; });
        stat.Modify(offered);
        EXPECT_EQ(heard, announced) << Engine::NameOf(rule);
        EXPECT_EQ(stat.Value(), announced.value_or(10));
    }
}

TEST(Statistics, StartFromTheirDefaultsAndAreShownAgainAfterARestart) {
    TestGame game;
    EXPECT_EQ(Statistics::GetValue(HighestDungeonLevel), 1);
    Statistics::ModifyValue(TotalTimeInDungeon, 3700);
    // Time is added up: 3700 + 25 = 3725 seconds, which is 1 hour, 2 minutes and 5 seconds.
    Statistics::ModifyValue(TotalTimeInDungeon, 25);
    Statistics::ModifyValue(EnemyDefeated, 1500);

    game.Restart();
    UIManager::Instance().MenuButtonsContainer->SetActive(true);
    game.Tap("StatisticsButton");
    game.Run(0.5f);
    EXPECT_TRUE(game.Sees("1.5a"));
    // Looked up only after the restart, when the panel has been filled from the saved values.
    Engine::Widget& lastRow = Statistics::Instance().Panel.Content->Children().back()->Get<Engine::Widget>();
    EXPECT_EQ(lastRow.GetNode().Get<GlobalStatContainerReference>().ValueText->Content(), "01:02:05");
}

TEST(Statistics, PanelBlocksTheMenuBehindItButNotTheRun) {
    TestGame game;
    game.Tap("StatisticsButton");
    game.Run(0.5f);
    EXPECT_THROW(game.Tap("MenuNextButton"), Playtest::Failure);
    game.Tap("Panels/DimmedButton");
    game.Run(0.5f);
    EXPECT_FALSE(Statistics::Instance().Panel.Obj->IsShown());
    // Only asks for a point on the button and does not tap it, so the menu stays open for the
    // steps that follow.
    EXPECT_NO_THROW(Playtest::PointOn(Playtest::FindWidget("MenuNextButton")));

    game.StartRun();
    UIManager::Instance().MenuButtonsContainer->SetActive(true);
    game.Tap("StatisticsButton");
    game.Run(0.5f);
    EXPECT_TRUE(Statistics::Instance().Panel.Obj->IsShown());
    // During a run the panel opens without the dimmed button that closes it in the menu.
    EXPECT_FALSE(Statistics::Instance().Panel.DimmedButton->IsShown());
}

TEST(Statistics, SkipUnknownEntriesOfARecord) {
    TestGame game;
    // The unknown entry comes first, so the 4 is read only if loading carries on past it.
    Statistics::SetSaveData({.Stats = {{static_cast<StatisticType>(7), 1}, {RoomCleared, 4}}});
    EXPECT_EQ(Statistics::GetValue(RoomCleared), 4);
}

} // namespace
} // namespace MyScript
