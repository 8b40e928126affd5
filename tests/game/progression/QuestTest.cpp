/*
 * Checks the daily quests and the achievements: what counts towards them, what a claim pays, and
 * how their window and a loaded save behave. Progress goes in through QuestAchievementManager or
 * as gold earned, claims go through the buttons or their handlers, and the diamonds in the purse
 * tell what was paid.
 */
#include "engine/scene/Time.h"
#include "game/core/save/SaveRecords.h"
#include "game/frontend/SettingManager.h"
#include "game/progression/ProgressionGame.h"
#include "game/progression/quests/QuestAchievementManager.h"
#include "game/progression/quests/QuestContainerReference.h"
#include "game/progression/quests/QuestScreen.h"

namespace MyScript {
namespace {

using Goals = QuestAchievementManager;
using enum QuestType;
using enum AchievementType;

float Diamonds() {
    return CurrencyManager::GetCurrency(CurrencyType::Diamond);
}

// Adds the whole goal in one go, which completes the quest however much it had counted so far.
void Finish(QuestType type) {
    Goals::ModifyQuestValue(type, static_cast<float>(Goals::GetQuestGoalValue(type)));
}

void OpenWindow(ProgressionGame& game) {
    // When the button is not active, the menu that holds it has to be opened first.
    if (!Goals::Instance().Panel.QuestAchievementButton->GetNode().IsActiveInHierarchy()) game.Tap("MenuButton");
    game.Run(0.3f);
    game.Tap("QuestAchievementButton");
    game.Run(0.3f);
}

TEST(Quests, PayOnceADayAndCountTowardsTheLastOne) {
    ProgressionGame game;
    // Two finished quests are enough for the daily one, so it is ready when everything is claimed
    // at once.
    Goals::Instance().StatsSo.QuestBaseStats.At(DailyQuestCompleted).GoalValue = 2;
    Finish(EnemyDefeated);
    Finish(ItemBought);
    OpenWindow(game);
    game.Tap("EnemyDefeatedGoal/ClaimButtonReference");
    game.Tap("ClaimAllButtonReference");

    game.Restart();
    Finish(EnemyDefeated);
    Goals::OnClaimQuestRewardButtonClick(EnemyDefeated);
    // Each reward is in the sum once: claiming EnemyDefeated again after the restart pays nothing.
    EXPECT_EQ(Diamonds(), static_cast<float>(Goals::GetQuestReward(EnemyDefeated) + Goals::GetQuestReward(ItemBought) +
                                             Goals::GetQuestReward(DailyQuestCompleted)));

    game.SetWallClock(Engine::Time::WallClock() + std::chrono::days(1));
    game.Restart();
    EXPECT_FALSE(Goals::IsQuestRewardClaimed(EnemyDefeated));
    EXPECT_EQ(Goals::GetQuestValue(EnemyDefeated), 0.0f);
}

TEST(Quests, CountOnlyDungeonEarningsAndInEndlessOnlyWhatAlwaysCounts) {
    ProgressionGame game;
    CurrencyManager::AddCurrency(CurrencyType::Gold, 50.0f, CurrencySourceType::Test);
    game.StartRun();
    for (const float amount : {30.0f, -20.0f, 5.0f}) {
        CurrencyManager::AddCurrency(CurrencyType::Gold, amount, CurrencySourceType::Test);
    }
    // 30 + 5: the 50 came before the run, and the 20 that were spent are not taken off.
    EXPECT_EQ(Goals::GetQuestValue(GoldEarned), 35.0f);

    DifficultyManager::SetCurrentDifficulty(DifficultyType::Endless);
    Goals::ModifyAchievementValue(HighestDungeonFloorLevel, 3.0f);
    Goals::ModifyAchievementValue(HighestEndlessModeFloorLevel, 3.0f);
    EXPECT_EQ(Goals::GetAchievementValue(HighestDungeonFloorLevel), 0);
    EXPECT_EQ(Goals::GetAchievementValue(HighestEndlessModeFloorLevel), 3);
}

TEST(Quests, ClosingTheWindowEndsItsPauseEvenIfTheFightIsOver) {
    ProgressionGame game;
    game.StartRun();
    DungeonGameManager::SetIsOutOfCombat(false);
    OpenWindow(game);
    EXPECT_EQ(Engine::Time::Scale(), 0.0f);

    // The combat state changes while the window is open, so the pause has to be lifted whatever
    // that state says at closing.
    DungeonGameManager::SetIsOutOfCombat(true);
    game.Tap("QuestAchievementObj/CloseButton");
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
}

TEST(Quests, ALessAdvancedSaveReopensRowsAndUnknownRowsAreSkipped) {
    ProgressionGame game;
    const auto& screen = QuestScreen::Instance();
    const Engine::Widget& questDone = *screen.QuestContainerReferences.At(ItemBought)->CompleteTextObj;
    const Engine::Widget& achievementDone =
        *screen.AchievementContainerReferences.At(HighestDungeonFloorLevel)->CompleteTextObj;

    // The advanced save comes first, so that the second one has shown marks to take away.
    for (const bool isAdvanced : {true, false}) {
        Goals::SetQSaveData({.Stats = {{static_cast<QuestType>(1)}, {ItemBought, 1.0f, isAdvanced}}});
        Goals::SetASaveData(
            {.Stats = {{static_cast<AchievementType>(1)}, {HighestDungeonFloorLevel, 0.0f, isAdvanced ? 99 : 1}}});
        EXPECT_EQ(questDone.IsShown(), isAdvanced);
        EXPECT_EQ(achievementDone.IsShown(), isAdvanced);
    }
}

TEST(Achievements, ATallyIsSpentARecordStandsAndTheSettingClaimsEveryLevel) {
    const struct {
        NewValueType rule;
        bool isContinuous;
        int lastLevel, level, value;
    } cases[] = {{NewValueType::Add, false, 0, 2, 300},
                 {NewValueType::Add, true, 0, 3, 50},
                 {NewValueType::Highest, true, 0, 4, 400},
                 {NewValueType::Highest, true, 2, 2, 400},
                 {NewValueType::Add, true, 1, 1, 400}};

    ProgressionGame game;
    for (const auto& [rule, isContinuous, lastLevel, level, value] : cases) {
        // Level n asks for 100 + 150 x (n - 1): 100, 250, 400, 550. Starting from 400, Add spends
        // each goal: one claim leaves 300, a second leaves 50, too little for the next 400.
        // Highest spends nothing, so 400 meets three goals and reaches level 4. A lastLevel of 2
        // stops that at level 2, a lastLevel of 1 allows no claim, and 0 means there is no last
        // level.
        Goals::Instance().StatsSo.AchievementBaseStats.At(TotalEnemyDefeated) = {
            rule, {.Value = 100, .MaxLv = lastLevel, .IncrementValue = 150}, {.Value = 10}};
        SettingData settings = SettingManager::Instance().GetSaveData();
        settings.GameplayStats = {{SettingGameplayType::ContinuouslyClaimAchievementRewards, isContinuous}};
        SettingManager::Instance().SetSaveData(settings);
        Goals::SetASaveData({.Stats = {{TotalEnemyDefeated, 400.0f, 1}}});
        CurrencyManager::SetCurrency(CurrencyType::Diamond, 0.0f);

        Goals::OnClaimAchievementRewardButtonClick(TotalEnemyDefeated);
        EXPECT_EQ(Goals::GetAchievementLevel(TotalEnemyDefeated), level);
        EXPECT_EQ(Goals::GetAchievementValue(TotalEnemyDefeated), value);
        // Each level claimed pays 10, so going from level 1 to level 4 gives 30.
        EXPECT_EQ(Diamonds(), 10.0f * static_cast<float>(level - 1));
    }
}

} // namespace
} // namespace MyScript
