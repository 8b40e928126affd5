/*
 * Feeds the game saves whose numbers lie at the ends of their ranges, and checks that it loads
 * them, plays on and saves again. The first test edits the text of real saves with regular
 * expressions, then claims rewards, fights and restarts. The second writes whole records with
 * chosen levels and compares what the managers report with the limits of their tables. In both the
 * files are changed in the callback of a restart, so that the next session loads them.
 */
#include <regex>

#include "engine/storage/UserFile.h"
#include "game/core/save/SaveSystem.h"
#include "game/core/save/SaveWriter.h"
#include "game/dungeon/TestDungeon.h"
#include "game/frontend/SettingManager.h"
#include "game/progression/buffs/PermanentBuffManager.h"
#include "game/progression/cards/PowerupCards.h"
#include "game/progression/experience/CharacterProgressionManager.h"
#include "game/progression/powerups/PowerupManager.h"
#include "game/progression/quests/QuestAchievementManager.h"

namespace MyScript {
namespace {

/// What every whole number of a save is replaced with, and every other.
struct Extremes {
    std::string Name;
    std::string Whole;
    std::string Real;
};

// Works on the text and not on records, so it relies on the writer's exact layout, with a space on
// both sides of the colon. For "Huge", "Level" : 3 becomes "Level" : 2147483647.
std::string WithExtremes(SaveDataType type, std::string text, const Extremes& extremes) {
    const auto set = [&](std::string_view fields, const std::string& value) {
        // The quotes around the name make it match whole, so "Level" doesn't touch
        // "CardQuantityLevel". The value must start with a digit or a minus, which leaves strings,
        // lists and objects alone, and it ends before a comma or white space.
        text = std::regex_replace(text, std::regex(fmt::format(R"re("({})" : [-\d][^,\s]*)re", fields)),
                                  R"("$1" : )" + value);
    };
    set("Level|Quantity|CardQuantityLevel|GameVersion|Rank|Score", extremes.Whole);
    set("Value", type == SaveDataType::CharacterExperience ? extremes.Whole : extremes.Real);
    set("Amount|x|y|z", extremes.Real);
    return std::regex_replace(text, std::regex(R"("IsActive" : false)"), R"("IsActive" : true)");
}

class ExtremeSave : public testing::TestWithParam<Extremes> {};

TEST_P(ExtremeSave, IsClaimedPlayedAndSavedAgain) {
    TestDungeon game;
    game.Restart([&] {
        for (const SaveDataType type : Engine::Members<SaveDataType>()) {
            const auto file = game.DataFolder() / SaveSystem::GetKey(type);
            // Needs a file for each type to exist by now, since value() throws for one that is
            // missing.
            Engine::ReplaceFile(file, WithExtremes(type, Engine::ReadFile(file).value(), GetParam()));
        }
    });

    const auto& toggles = SettingManager::Instance().Panel.GameplayToggles;
    // Makes one click claim level after level, so a huge amount is spent in a long series of
    // claims.
    toggles.At(SettingGameplayType::ContinuouslyClaimAchievementRewards)->SetOn(true);
    for (const AchievementType type : Engine::Members<AchievementType>()) {
        const int level = QuestAchievementManager::GetAchievementLevel(type);
        QuestAchievementManager::OnClaimAchievementRewardButtonClick(type);
        // A level that overflowed while claiming would come out lower than before. Staying the
        // same is allowed, as the level may already be the last.
        EXPECT_GE(QuestAchievementManager::GetAchievementLevel(type), level) << Engine::NameOf(type);
    }

    game.StartRun();
    DungeonRoomManager& room = game.Room(DungeonRoomType::NormalEnemy);
    game.Enter(room);
    game.Run(10.0f);

    // Whatever the save held, the hero starts alive and every enemy can still be worn down.
    const MyCharacterHealth& hero = GetManager::Player()->GetMyCharacterHealth();
    // Both halves are needed: infinity is greater than zero, and a finite health could still be
    // zero or negative.
    EXPECT_TRUE(std::isfinite(hero.MaximumHealth) && hero.MaximumHealth > 0.0f) << hero.MaximumHealth;
    for (const auto& enemy : room.RemainingEnemies) {
        const float health = enemy->GetMyCharacterHealth().CurrentHealth;
        EXPECT_TRUE(std::isfinite(health) && health > 0.0f) << health;
    }
    // Loads what this session has saved from the extreme values. A file marked as damaged would
    // show that a record, first or second, could not be taken.
    game.Restart();
    for (const auto& file : std::filesystem::directory_iterator(game.DataFolder()))
        EXPECT_NE(file.path().extension(), ".damaged") << file;
}

template <class Record>
void WriteRecord(const TestGame& game, const Record& record) {
    const std::string key = SaveSystem::GetKey(Record::DataType);
    Engine::ReplaceFile(game.DataFolder() / key,
                        SaveWriter::FileText(key, SaveSystem::GetTag(Record::DataType), record));
}

/// The first thing of the table with a last level, so that the test holds after rebalancing.
template <class Table>
auto LimitedIn(const Table& table, auto lastLevel) {
    const auto limited = std::ranges::find_if(table, [&](const auto& entry) { return lastLevel(entry.second) > 0; });
    return std::pair{limited->first, lastLevel(limited->second)};
}

template <class Table, class Key>
Key OtherThan(const Table& table, Key key) {
    return std::ranges::find_if(table, [&](const auto& entry) { return entry.first != key; })->first;
}

TEST(ExtremeLevels, AreKeptToWhatTheTablesAllow) {
    TestGame game;
    constexpr int Most = std::numeric_limits<int>::max();
    constexpr int Least = std::numeric_limits<int>::min();
    const auto& powerups = PowerupManager::Instance().StatsSo.PowerupStats;
    const auto& buffs = PermanentBuffManager::Instance().StatsSo.BaseWeaponBuffStats;
    const auto [card, lastCard] = LimitedIn(powerups, [](const auto& powerup) { return powerup.MaxLevel; });
    const auto [buff, lastBuff] = LimitedIn(buffs, [](const auto& stat) { return stat.MaxLv; });
    const PowerupType otherCard = OtherThan(powerups, card);
    const WeaponStatType otherBuff = OtherThan(buffs, buff);

    game.Restart([&] {
        // A card's row gives its type, quantity and level in that order. The first card has the
        // least quantity and the highest level, the other an ordinary quantity and the least
        // level, so both ends of the level are tried.
        PowerupCardData cards{.CardQuantityLevel = Most, .Stats = {{card, Least, Most}, {otherCard, 3, Least}}};
        WriteRecord(game, cards);
        WriteRecord(game, PermanentBuffData{.WeaponStats = {{buff, Most}, {otherBuff, Least}}});
        WriteRecord(game, CharacterExperienceData{.Stats = {{CharacterType::Lyra, Least}}});
    });

    // Levels above the table come down to its last one. Those below go up to the lowest, which is
    // 1 for cards and characters but 0 for buffs, and a negative quantity becomes 0.
    EXPECT_EQ(PowerupCards::GetPowerupCardLevel(card), lastCard);
    EXPECT_EQ(PowerupCards::GetPowerupCardQuantity(card), 0);
    EXPECT_EQ(PowerupCards::GetPowerupCardLevel(otherCard), 1);
    EXPECT_TRUE(PowerupCards::IsActiveCardQuantityMaxLevel());
    EXPECT_EQ(PermanentBuffManager::GetLevel(buff), lastBuff);
    EXPECT_EQ(PermanentBuffManager::GetLevel(otherBuff), 0);
    EXPECT_EQ(CharacterProgressionManager::GetCharacterLevel(CharacterType::Lyra), 1);
    EXPECT_EQ(CharacterProgressionManager::GetCharacterCurrentLevelExperience(CharacterType::Lyra), 0);
}

// "Huge" and "Negative" take both ends of int and nearly those of float, where one more addition
// or product may overflow. "Unspent" pairs level 1 with a huge amount, so there is a great deal
// left to claim. With the empty prefix a test's name ends in the name of its case, as in "/Huge".
INSTANTIATE_TEST_SUITE_P(, ExtremeSave,
                         testing::Values(Extremes{"Huge", "2147483647", "3.4E+38"},
                                         Extremes{"Negative", "-2147483648", "-3.4E+38"},
                                         Extremes{"Unspent", "1", "3.4E+38"}),
                         [](const auto& test) { return test.param.Name; });

} // namespace
} // namespace MyScript
