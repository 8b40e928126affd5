/*
 * Checks that progress survives restarts and shows in the stat panel. LastingProgress takes a
 * snapshot of what the managers hold in memory, and ExpectARestartToKeepEverything compares one
 * from before a restart with one from after it. The long test earns in a run, spends in the menus
 * and restarts after each stage, so its stages build on each other and can't be reordered. The
 * StatPanel tests compare the panel's rows between a plain run, a run with upgrades and a run
 * restarted from the recap.
 */
#include <map>

#include "game/core/save/SaveSystem.h"
#include "game/core/ui/RowReferences.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/progression/buffs/PermanentBuffManager.h"
#include "game/progression/cards/PowerupCards.h"
#include "game/progression/experience/CharacterProgressionManager.h"
#include "game/progression/quests/QuestAchievementManager.h"
#include "game/scenarios/PlayedGame.h"
#include "game/stats/StatsManager.h"
#include "game/stats/registries/BuffRegistry.h"

namespace MyScript {
namespace {

using Goals = QuestAchievementManager;
using Rows = std::vector<std::pair<std::string, std::string>>;

constexpr CharacterType Hero = CharacterType::Lyra;

/// What the managers hold now, whatever the files say.
std::map<std::string, double> LastingProgress() {
    // Keys join a word and a type, and a repeated key would overwrite the earlier value. The words
    // keep apart types that share a name: "buff of Armor" is the permanent buff, "level of Armor"
    // the powerup card.
    std::map<std::string, double> all;
    const auto note = [&](std::string_view what, auto type, auto value) {
        all[fmt::format("{} of {}", what, type)] = static_cast<double>(value);
    };
    for (const auto type : {CurrencyType::Gold, CurrencyType::Diamond})
        note("balance", type, CurrencyManager::GetCurrency(type));
    // The lambda is generic because the buffs come in more than one enum type, CharacterStatType
    // and OtherBuffStatType among them.
    PermanentBuffManager::EachBuff([&](auto type) { note("buff", type, PermanentBuffManager::GetLevel(type)); });
    for (const auto type : Engine::Members<PowerupType>()) {
        note("level", type, PowerupCards::GetPowerupCardLevel(type));
        note("copies", type, PowerupCards::GetPowerupCardQuantity(type));
        note("use", type, PowerupCards::IsEquipped(type));
    }
    for (const auto& [type, quest] : Goals::Instance().StatsSo.QuestBaseStats) {
        note("quest", type, Goals::GetQuestValue(type));
        note("claim", type, Goals::IsQuestRewardClaimed(type));
    }
    for (const auto& [type, achievement] : Goals::Instance().StatsSo.AchievementBaseStats) {
        note("achievement", type, Goals::GetAchievementValue(type));
        note("tier", type, Goals::GetAchievementLevel(type));
    }
    note("slots", "cards", PowerupCards::GetActiveCardQuantity());
    note("level", Hero, CharacterProgressionManager::GetCharacterLevel(Hero));
    note("experience", Hero, CharacterProgressionManager::GetCharacterCurrentLevelExperience(Hero));
    return all;
}

/// A record keeps seven digits of a number.
void ExpectARestartToKeepEverything(PlayedGame& game) {
    // Must be taken before the restart, which replaces the state that the managers hold.
    const auto before = LastingProgress();
    game.Restart();
    // The tolerance is absolute, while a record rounds to seven digits: 1234.567 survives to the
    // thousandth, but a much larger number with a fraction would not. A name that is new after the
    // restart makes at() throw.
    for (const auto& [name, value] : LastingProgress()) EXPECT_NEAR(value, before.at(name), 0.001) << name;
}

// Starts from the screen that a restart leads to, so call it right after one.
void GoToBuffs(PlayedGame& game) {
    for (const char* name : {"MenuNextButton", "Normal", "MenuNextButton"}) game.Tap(name);
    game.Run(0.3f);
}

// Opens the panel, copies its rows and closes it again, so the run can go on afterwards. Rows keep
// the panel's order, character stats before global ones, and so two readings are equal only if the
// order is too.
Rows ReadStatPanel(PlayedGame& game) {
    game.TapMenu("GlobalStatsButton");
    const StatsPanel& panel = StatsManager::Instance().Panel;
    Rows rows;
    const auto read = [&](const auto& list) {
        for (const auto& row : list) {
            // Inactive rows are skipped, as the player does not see them.
            if (row->IsActive()) rows.emplace_back(row->LocalizeText->Content(), row->ValueText->Content());
        }
    };
    read(panel.CharacterStatsContent->ChildRefs<StatContainerReference>());
    read(panel.GlobalStatContainerTransform->ChildRefs<GlobalStatContainerReference>());
    game.Tap(*panel.CloseButton);
    return rows;
}

TEST(Progress, AFirstStartWritesEveryRecordAndASecondTakesThemAsTheyAre) {
    TestGame game;
    const auto written = SaveSystem::GetDataAsDictionary();
    ASSERT_TRUE(written);
    EXPECT_EQ(written->size(), 11u);
    // Counts files and folders at every depth. An extra file beside the records would not show in
    // the dictionary, but it does change this count.
    const auto countFiles = [&] {
        return std::ranges::distance(std::filesystem::recursive_directory_iterator(game.DataFolder()));
    };
    const auto files = countFiles();

    game.Restart();
    EXPECT_EQ(SaveSystem::GetDataAsDictionary(), written);
    EXPECT_EQ(countFiles(), files) << "a record was set aside as damaged";
}

TEST(Progress, WhatARunEarnsAndTheMenuSpendsOutlastsEveryRestart) {
    PlayedGame game;
    game.StartRun(Hero);
    for (const auto& room : game.Dungeon().RoomManagers) {
        if (!room->Room.IsCombatRoom()) continue;
        game.Enter(*room);
        game.Fight();
    }
    // Going down a floor is also what lifts the HighestDungeonFloorLevel achievement that is
    // claimed further on.
    game.Descend();
    EXPECT_GT(CharacterProgressionManager::GetCharacterLevel(Hero), 1);
    EXPECT_GT(Goals::GetQuestValue(QuestType::EnemyDefeated), 0.0f);
    ExpectARestartToKeepEverything(game);

    // The run has already cleared at least one room, so one less than the goal is enough: with a
    // goal of 10, adding 9 to 1 reaches it.
    Goals::ModifyQuestValue(QuestType::RoomCleared,
                            static_cast<float>(Goals::GetQuestGoalValue(QuestType::RoomCleared) - 1));
    game.TapMenu("QuestAchievementButton");
    game.Tap("RoomClearedGoal/ClaimButtonReference");
    // Claim all acts on the achievements here, so their tab has to be opened first.
    game.Tap(*Goals::Instance().Panel.Achievements.Toggle);
    game.Tap("ClaimAllButtonReference");
    EXPECT_TRUE(Goals::IsQuestRewardClaimed(QuestType::RoomCleared));
    EXPECT_GT(Goals::GetAchievementLevel(AchievementType::HighestDungeonFloorLevel), 1);
    ExpectARestartToKeepEverything(game);

    GoToBuffs(game);
    game.Tap("ArmorBuff/CostButtonReference");
    EXPECT_EQ(PermanentBuffManager::GetLevel(CharacterStatType::Armor), 1);
    game.Tap("MenuNextButton");
    game.Tap("Get1CardButtonReference");
    game.Run(0.5f);
    game.Tap("PowerupCardGetObj/CloseButton");
    const auto cards = Engine::Members<PowerupType>();
    // Which card was drawn is not known beforehand, so the first one that is available is looked
    // up and tapped. The draw above has to come first, or there might be none to find.
    game.Tap(fmt::format("{}Card", *std::ranges::find_if(cards, PowerupCards::IsCardAvailable)));
    EXPECT_EQ(PowerupCards::ActivePowerupCards().size(), 1u);

    const int slots = PowerupCards::GetActiveCardQuantity();
    // Grants the price of the next slot, so that the purchase does not depend on what the run
    // happened to earn.
    CurrencyManager::AddCurrency(CurrencyType::Diamond,
                                 static_cast<float>(PowerupCards::GetIncreaseCardQuantityLevelCost()),
                                 CurrencySourceType::Test);
    game.Tap("IncreaseActiveCardQuantityButtonReference");
    EXPECT_EQ(PowerupCards::GetActiveCardQuantity(), slots + 1);
    ExpectARestartToKeepEverything(game);

    // The restart has left the buff screen, so the way there is walked again before the reset.
    GoToBuffs(game);
    game.Tap("ResetStatsContainerReference");
    EXPECT_EQ(PermanentBuffManager::GetLevel(CharacterStatType::Armor), 0);
    ExpectARestartToKeepEverything(game);
}

class StatPanel : public testing::TestWithParam<CharacterType> {};

TEST_P(StatPanel, ShowsBuffsCardsAndHeroLevelsAndTheSameAfterARestartFromTheRecap) {
    const CharacterType hero = GetParam();
    PlayedGame game;
    game.StartRun(hero);
    // Both plain readings must be taken before the upgrades below, as they are the baseline for
    // the comparison.
    const float plainArmor = CharacterStats::Get(CharacterStatType::Armor);
    const Rows plain = ReadStatPanel(game);
    game.LeaveRun();

    // Some milestones draw another item for every run.
    for (auto& row : CharacterProgressionManager::Instance().StatsSo.Heroes.At(hero).Levels) row.StartingItems = {};
    // Adds 19 levels to level 1. The call names no hero, so the assertion makes sure that they
    // went to the one under test.
    CharacterProgressionManager::ModifyValues(0, 19);
    ASSERT_EQ(CharacterProgressionManager::GetCharacterLevel(hero), 20);
    PermanentBuffManager::EachBuff([](auto type) { PermanentBuffManager::SetStatLevel(type, 3); });
    for (const PowerupType card : {PowerupType::Armor, PowerupType::MaximumHealth, PowerupType::AttackDamage}) {
        // A card needs a copy before the click can put it to use.
        PowerupCards::AddPowerupCardQuantity(card, 1);
        PowerupCards::OnPowerupCardButtonClick(card);
    }
    game.StartRun(hero);
    const Rows grown = ReadStatPanel(game);
    EXPECT_NE(grown, plain);
    // Strictly more than the buff alone explains, so cards or hero levels must have added their
    // share too.
    EXPECT_GT(CharacterStats::Get(CharacterStatType::Armor),
              plainArmor + PermanentBuffManager::GetValue(CharacterStatType::Armor));
    const float boon = OtherBuffStats::Get(OtherBuffStatType::BonusDamageToCommanderEnemy);
    // At least, and not exactly, the buff's value, since other sources may add to the same stat.
    EXPECT_GE(boon, PermanentBuffManager::GetValue(OtherBuffStatType::BonusDamageToCommanderEnemy));
    EXPECT_THAT(grown, testing::Contains(
                           testing::Pair(StatsManager::GetStatTypeTranslationText(
                                             OtherBuffStatType::BonusDamageToCommanderEnemy, LocalizeTextType::Title),
                                         fmt::format("{}%", boon))));

    // The fight may bring powerups that change the stats. After the restart the panel must match
    // the reading from the start of the run, without them.
    game.Enter(game.Room(DungeonRoomType::NormalEnemy));
    game.Fight();
    game.Die();
    game.Tap("ReviveRecapButton");
    game.Tap("RestartButton");
    game.RunToFloor();
    EXPECT_THAT(ReadStatPanel(game), testing::ContainerEq(grown));
}

// Leaves out the first member of CharacterType. Begin and end come from separate calls, which
// works only while Members refers to the same storage each time. The names become part of the test
// names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(EveryHero, StatPanel,
                         testing::ValuesIn(Engine::Members<CharacterType>().begin() + 1,
                                           Engine::Members<CharacterType>().end()),
                         [](const auto& hero) { return std::string(Engine::NameOf(hero.param)); });

} // namespace
} // namespace MyScript
