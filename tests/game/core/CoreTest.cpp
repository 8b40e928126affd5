/*
 * Covers the services that the rest of the game leans on: number and time texts, comparison
 * colours, sound volume, pausing and the daily reset of quests. The pause tests follow the set of
 * stop reasons, which holds time at zero until it is empty. The reset tests move the wall clock
 * and damage saved files between two starts, because the outcome depends on which day and which
 * quests a start manages to read. They run for a moment before a restart, so that changed quest
 * values reach the disk.
 */
#include "engine/audio/Audio.h"
#include "engine/storage/UserFile.h"
#include "game/TestGame.h"
#include "game/core/Events.h"
#include "game/core/GetManager.h"
#include "game/core/KorvUtils.h"
#include "game/core/services/SoundManager.h"
#include "game/core/time/TimeManager.h"
#include "game/core/ui/UIManager.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/frontend/SettingManager.h"
#include "game/items/ItemManager.h"
#include "game/items/inventory/InventoryUI.h"
#include "game/progression/experience/ExperienceManager.h"
#include "game/progression/powerups/PowerupOffer.h"
#include "game/progression/quests/QuestAchievementManager.h"

namespace MyScript {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Engine::Time;

// 1239 is 1.239 thousand and shows as 1.23a, though rounding would give 1.24a. Likewise 999999
// stays 999.99a and does not spill over into the next letter.
TEST(KorvUtils, ShortNumbersAreCutNotRounded) {
    const std::pair<float, const char*> cases[] = {
        {0, "0"},        {0.5f, "0.50"},       {-3, "-3.00"},       {12, "12"},   {999.5f, "999.5"}, {1000, "1a"},
        {1239, "1.23a"}, {1999.999f, "1.99a"}, {999999, "999.99a"}, {1e6f, "1b"}, {2.5e6f, "2.5b"},  {1e9f, "1c"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(KorvUtils::NumToStr(number), text);
    // Hours are not turned into days, and the 4.9 seconds are cut to 4.
    EXPECT_EQ(KorvUtils::ConvertTimeSpanToReadableFormat(100h + 3min + 4.9s), "100:03:04");
    EXPECT_EQ(KorvUtils::ToCamelCase("bossFoyer"), "Boss Foyer");
}

TEST(GetManager, LessIsGoodNewsForANegativeStat) {
    TestGame game;
    using enum GetManager::TextColor;
    EXPECT_EQ(GetManager::GetTextComparisonColor(10, 12), GetManager::GetTextColor(Positive));
    EXPECT_EQ(GetManager::GetTextComparisonColor(10, 12, StatColorType::Negative), GetManager::GetTextColor(Negative));
    EXPECT_EQ(GetManager::GetTextComparisonColor(10, 10, StatColorType::Negative), GetManager::GetTextColor(Normal));
    // The rarities wrap round, so the step above the highest is the lowest.
    EXPECT_EQ(GetManager::GetHigherRarity(RarityType::Mythical), RarityType::Common);
    EXPECT_EQ(GetManager::GetLowerRarity(RarityType::Rare), RarityType::Uncommon);
}

TEST(SoundManager, AQuickRepeatIsHalfAsLoudAndNoneIsSilent) {
    TestGame game;
    SoundManager::Instance().ReduceSoundVolumeThreshold = 0.1f;
    // Reads the volume of the last sound on record, which is an earlier one if this call played
    // nothing.
    const auto volumeOf = [](SoundType type) {
        SoundManager::PlaySound(type, 0.8f);
        return Engine::Audio::Instance().Recent().back().Volume;
    };

    EXPECT_EQ(volumeOf(SoundType::CoinPickup), 0.8f);
    game.Run(0.05f);
    // 0.05 seconds is within the threshold of 0.1, so 0.8 is halved.
    EXPECT_EQ(volumeOf(SoundType::CoinPickup), 0.4f);
    game.Run(0.2f);
    // None adds no sound, so the last record is still the quiet coin at 0.4. It is not silence
    // that is measured here.
    EXPECT_EQ(volumeOf(SoundType::None), 0.4f);
    EXPECT_EQ(volumeOf(SoundType::CoinPickup), 0.8f);
}

TEST(Pause, LastsWhileAnyReasonDoesAndNeverOutlivesARun) {
    TestGame game;
    // Outside a run a stop reason must not halt time.
    TimeManager::AddStopTime(StopTimeType::Setting);
    EXPECT_EQ(Time::Scale(), 1.0f) << "the menu was paused";

    game.StartRun();
    TimeManager::AddStopTime(StopTimeType::Powerup);
    TimeManager::AddStopTime(StopTimeType::Quest);
    // One of two reasons goes and the other still holds time at zero.
    TimeManager::RemoveStopTime(StopTimeType::Quest);
    EXPECT_EQ(Time::Scale(), 0.0f);

    TimeManager::RemoveStopTime(StopTimeType::Powerup);
    game.Run(1.0f);
    // Time comes back gradually after a pause, so a second later it is still short of full speed.
    EXPECT_NEAR(Time::Scale(), 0.63f, 0.02f);

    TimeManager::AddStopTime(StopTimeType::Inventory);
    Events::MainMenuReturnToCharacterSelection::Trigger();
    // Leaving the run drops the remaining reason and restores full speed at once, without the
    // gradual return.
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_TRUE(TimeManager::ActiveStopTimes().empty());
}

/// Whoever hides a panel that pauses the fight, and however, the fight goes on.
TEST(Pause, EndsWithThePanelThatGaveIt) {
    TestGame game;
    game.StartRun();
    DungeonGameManager::SetIsOutOfCombat(false);
    const auto tapMenu = [&](std::string_view button) {
        // Opens the menu only if it is closed, since an earlier case may have left it open.
        if (!UIManager::Instance().MenuButtonsContainer->IsActiveSelf()) game.Tap("MenuButton");
        game.Run(0.3f);
        game.Tap(button);
    };

    const struct {
        std::function<void()> Open;
        // These are references to the live panels, so the list is built after the run has started.
        Node& Panel;
    } cases[] = {
        {[&] { tapMenu("SettingButton"); }, *SettingManager::Instance().Panel.SettingObj},
        {[&] { tapMenu("InventoryButton"); }, *InventoryUI::Instance().Panel.InventoryObj},
        {[&] { tapMenu("AllItemInfoButton"); }, *ItemManager::Instance().Panel.AllItemInfoObj},
        {[&] { tapMenu("QuestAchievementButton"); }, QuestAchievementManager::Instance().Panel.Obj->GetNode()},
        {[] { ExperienceManager::Instance().AddLevels(1); }, PowerupOffer::Instance().Panel.Obj->GetNode()},
    };
    for (const auto& [open, panel] : cases) {
        open();
        // Without this, a panel that never opened would pass, as hiding it would have no pause to
        // end.
        ASSERT_EQ(Time::Scale(), 0.0f) << panel.Name();
        // Hides the node directly and not through a close button, so the pause has to end with the
        // panel itself.
        panel.SetActive(false);
        EXPECT_TRUE(TimeManager::ActiveStopTimes().empty()) << panel.Name();
        // The reason is gone at once, but the speed needs some frames to rise from zero.
        game.Run(0.5f);
        EXPECT_GT(Time::Scale(), 0.0f) << panel.Name();
    }
}

TEST(DailyReset, ComesAtMidnightByTheDateAndNotByTheCountdown) {
    const Engine::LocalTime midnight = std::chrono::local_days{2026y / 3 / 16};
    TestGame game({.Now = midnight - 10s});
    game.StartRun();
    // The game is paused throughout, so the reset may not depend on scaled time.
    TimeManager::AddStopTime(StopTimeType::Setting);
    const auto kills = [] { return QuestAchievementManager::GetQuestValue(QuestType::EnemyDefeated); };
    QuestAchievementManager::ModifyQuestValue(QuestType::EnemyDefeated, 3);

    // The clock is set back, so the countdown runs out while it is still the same day.
    game.SetWallClock(midnight - 12s);
    // From 12 seconds before midnight, 8 seconds lead to 4 before it, and the kills stay. The next
    // 5 lead to 1 second past it, and they go.
    game.Run(8.0f);
    EXPECT_EQ(kills(), 3);
    game.Run(5.0f);
    EXPECT_EQ(kills(), 0);

    QuestAchievementManager::ModifyQuestValue(QuestType::EnemyDefeated, 2);
    game.Run(5.0f);
    game.Restart();
    // The new day has already begun, so a restart within it must not reset a second time.
    EXPECT_EQ(kills(), 2);

    // The machine sleeps through the next midnight.
    game.SetWallClock(midnight + 30h);
    game.Run(0.5f);
    EXPECT_EQ(kills(), 0);
}

/// A start that does not read the day of the last reset knows of no new day, so the day's quests are kept, and the
/// reset comes with the next day as ever. The record that keeps that day could not be opened, was damaged, or was
/// being put back after a download that did not finish.
TEST(DailyReset, ComesOnlyOnceTheDayIsKnownToHaveChanged) {
    const Engine::LocalTime noon = std::chrono::local_days{2026y / 3 / 16} + 12h;
    const std::string day = "Timed Event Data";
    const auto kills = [] { return QuestAchievementManager::GetQuestValue(QuestType::EnemyDefeated); };
    // Even root can open no link to itself, and move no file onto a folder.
    const struct {
        std::string_view Fault;
        // Make spoils the record while the game is down, and Mend clears the way for a later start
        // to read it.
        std::function<void(const fs::path&)> Make, Mend;
    } faults[] = {
        {"cannot be opened",
         [&](const fs::path& folder) {
             fs::rename(folder / day, folder / "away");
             // The link's target is its own name in the same folder, so opening it fails though
             // the entry exists.
             fs::create_symlink(day, folder / day);
         },
         [&](const fs::path& folder) {
             fs::remove(folder / day);
             fs::rename(folder / "away", folder / day);
         }},
        {"damaged", [&](const fs::path& folder) { Engine::ReplaceFile(folder / day, "{"); }, [](const fs::path&) {}},
        {"being put back",
         [&](const fs::path& folder) {
             // The list names the record as one still to be put back from its .old copy. The
             // folder standing in its place blocks that move until Mend removes it.
             Engine::WriteNewFile(folder / "Unfinished Download", day + "\n");
             fs::rename(folder / day, folder / (day + ".old"));
             fs::create_directory(folder / day);
         },
         [&](const fs::path& folder) { fs::remove(folder / day); }},
    };
    for (const auto& [fault, make, mend] : faults) {
        SCOPED_TRACE(fault);
        TestGame game({.Now = noon});
        const fs::path quests = game.DataFolder() / "Quest Data";
        QuestAchievementManager::ModifyQuestValue(QuestType::EnemyDefeated, 30);
        QuestAchievementManager::ModifyQuestValue(QuestType::RoomCleared, 3);
        game.Run(0.5f);
        // Keeps the saved bytes, so that the later comparison notices any rewriting of the quests.
        const std::optional<std::string> played = Engine::ReadFile(quests);

        game.Restart([&] { make(game.DataFolder()); });
        EXPECT_EQ(kills(), 30);
        game.Run(1.5f);
        // Equal bytes show that the quests were kept on disk as well as in memory.
        EXPECT_EQ(Engine::ReadFile(quests), played);

        game.Restart([&] { mend(game.DataFolder()); });
        EXPECT_EQ(kills(), 30);
        // After the same day has kept the 30 kills, a full day later they must go, so the fault
        // did not switch the reset off.
        game.SetWallClock(noon + 24h);
        game.Restart();
        EXPECT_EQ(kills(), 0);
    }
}

/// On a new day, quests that were damaged begin it from their default, and what is earned after that outlasts a
/// restart. Quests that cannot be read are left as they are, and so is the day, which the start that reads them begins.
TEST(DailyReset, BeginsTheDayOnlyOverQuestsThatItCanSave) {
    const Engine::LocalTime noon = std::chrono::local_days{2026y / 3 / 16} + 12h;
    const auto kills = [] { return QuestAchievementManager::GetQuestValue(QuestType::EnemyDefeated); };
    for (const bool isDamaged : {true, false}) {
        SCOPED_TRACE(isDamaged ? "damaged" : "cannot be opened");
        TestGame game({.Now = noon});
        const fs::path quests = game.DataFolder() / "Quest Data";
        const fs::path away = game.DataFolder() / "away";
        QuestAchievementManager::ModifyQuestValue(QuestType::EnemyDefeated, 30);
        game.Run(0.5f);

        game.SetWallClock(noon + 24h);
        game.Restart([&] {
            // The file can still be replaced, so the new day can start from default quests and be
            // saved.
            if (isDamaged) return Engine::ReplaceFile(quests, "{");
            // Even root can open no link to itself.
            fs::rename(quests, away);
            fs::create_symlink(quests.filename(), quests);
        });
        // Earned on the new day, on top of whatever quests this start could load.
        QuestAchievementManager::ModifyQuestValue(QuestType::EnemyDefeated, 2);
        game.Run(0.5f);

        game.Restart([&] {
            if (isDamaged) return;
            fs::remove(quests);
            // Puts back the quests of the day before, still with their 30 kills.
            fs::rename(away, quests);
        });
        // Damaged quests were replaced, so the 2 new kills were saved and last. In the other case
        // the old 30 return, and 0 shows that the day had not been marked as begun without them.
        EXPECT_EQ(kills(), isDamaged ? 2 : 0);
    }
}

} // namespace
} // namespace MyScript
