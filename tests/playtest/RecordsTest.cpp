/*
 * Checks what is reported as lost progress when a game comes back from its saved files. Figures
 * are taken from the running game, files are changed while it restarts, and the state afterwards
 * is compared with those figures and with the list of files from before. The order matters: the
 * figures must be taken before the damage, and the changes made inside Restart so that the new
 * start reads them.
 */
#include "engine/scene/Time.h"
#include "engine/storage/UserFile.h"
#include "game/TestGame.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/progression/quests/QuestAchievementManager.h"
#include "playtest/Records.h"

namespace Playtest {
namespace {

using namespace MyScript;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(LostProgress, IsAFallenFigureAGoneRecordOrADamagedOne) {
    TestGame game;
    CurrencyManager::AddCurrency(CurrencyType::Gold, 120.5f, CurrencySourceType::Test);
    // Goes through text and back, so the fraction in 120.5 has to survive being written down.
    const LastingFigures figures = ParseFigures(FiguresText(CurrentLastingFigures()));
    EXPECT_EQ(figures.At("Gold"), 120.5f);
    EXPECT_THAT(FindLostProgress(game.DataFolder(), FolderContents(game.DataFolder()), figures), IsEmpty());

    std::vector<std::string> filesBefore;
    game.Restart([&] {
        std::filesystem::remove(game.DataFolder() / "Statistic Data");
        Engine::ReplaceFile(game.DataFolder() / "Currency Data", "{");
        // Listed after the damage and before the game starts again, so files that the start itself
        // sets aside or makes are not in it.
        filesBefore = FolderContents(game.DataFolder());
    });
    EXPECT_THAT(FindLostProgress(game.DataFolder(), filesBefore, figures),
                UnorderedElementsAre(HasSubstr("\"Currency Data.damaged\" was set aside"),
                                     HasSubstr("\"Statistic Data\" was gone"), "Gold fell from 120.5 to 0"));
    // With no figures to compare, only the damaged record is still reported.
    EXPECT_THAT(FindLostProgress(game.DataFolder(), filesBefore, std::nullopt),
                UnorderedElementsAre(HasSubstr(".damaged")));
}

/// Quests start afresh each day, and only then may their progress fall.
TEST(LostProgress, IsQuestProgressThatFallsOnTheDayItWasMade) {
    TestGame game;
    const std::filesystem::path quests = game.DataFolder() / "Quest Data";
    // Kept from before any progress, to be put back later as a record that has lost it.
    const std::optional<std::string> fresh = Engine::ReadFile(quests);
    // A goal of 30 lets the single change below complete the quest, so that its reward can be
    // claimed.
    QuestAchievementManager::Instance().StatsSo.QuestBaseStats.At(QuestType::EnemyDefeated).GoalValue = 30;
    QuestAchievementManager::ModifyQuestValue(QuestType::EnemyDefeated, 30);
    QuestAchievementManager::OnClaimQuestRewardButtonClick(QuestType::EnemyDefeated);
    const std::optional<std::string> played = Engine::ReadFile(quests);
    const LastingFigures figures = ParseFigures(FiguresText(CurrentLastingFigures()));
    EXPECT_EQ(figures.At("quest EnemyDefeated"), 30);
    EXPECT_EQ(figures.At("quest EnemyDefeated claimed"), 1);

    const auto restartWith = [&](const std::optional<std::string>& text) {
        // Swaps the record while the game is down. If the file could not be read earlier, value()
        // throws here.
        game.Restart([&] { Engine::ReplaceFile(quests, text.value()); });
        return FindLostProgress(game.DataFolder(), FolderContents(game.DataFolder()), figures);
    };
    // Claiming one quest had also counted towards DailyQuestCompleted, so the old record lowers
    // three figures.
    EXPECT_THAT(restartWith(fresh), UnorderedElementsAre("quest EnemyDefeated fell from 30 to 0",
                                                         "quest EnemyDefeated claimed fell from 1 to 0",
                                                         "quest DailyQuestCompleted fell from 1 to 0"));
    // The clock moves on before the restart, so the played record is now a day old. Its progress
    // starts afresh, and that fall is not reported.
    game.SetWallClock(Engine::Time::WallClock() + std::chrono::days(1));
    EXPECT_THAT(restartWith(played), IsEmpty());
}

} // namespace
} // namespace Playtest
