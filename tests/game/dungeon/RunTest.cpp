/*
 * Follows what a run earns, pays out and leaves behind: unlocked difficulties, currencies, items,
 * revives and the recap at the end. Most tests write their own tuning values into the live stats
 * objects, then trigger an event or hand out a reward directly and compare counters before and
 * after. A restart of the test game stands for closing and reopening it, which shows what was
 * really saved.
 */
#include "game/TestGame.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerHealth.h"
#include "game/core/Events.h"
#include "game/core/GetManager.h"
#include "game/core/save/SaveRecords.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/dungeon/economy/CurrencyPickup.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/items/inventory/InventoryStats.h"
#include "game/progression/experience/CharacterProgressionManager.h"
#include "game/progression/powerups/PowerupManager.h"
#include "game/stats/registries/BuffRegistry.h"

namespace MyScript {
namespace {

using enum CurrencyType;

// The kill is repeated at every poll until the revive state is reached, so one without effect does
// no harm. The wait afterwards gives the screen time to appear. A failed ASSERT leaves only this
// helper, not the test that called it.
void Die(TestGame& game) {
    ASSERT_TRUE(game.RunUntil([] {
        GetManager::Player()->PlayerHealth->Kill();
        return DungeonRealtimeData::CompleteState() == DungeonCompleteState::Revive;
    }));
    game.Run(0.5f);
}

TEST(Difficulty, IsEarnedByKillingTheRightBossAndKept) {
    using enum DifficultyType;
    // The two Hard rows differ only in the floor, which shows that a boss on the wrong floor earns
    // nothing.
    const struct {
        DifficultyType played;
        int floor;
        std::vector<DifficultyType> earned;
    } cases[] = {{Normal, 1, {Hard}},      {Hard, 1, {}},
                 {Hard, 2, {VeryHard}},    {Normal, 4, {Endless}},
                 {VeryHard, 1, {Endless}}, {Extreme, 4, {Hell, Endless}}};
    TestGame game;
    for (const auto& [played, floor, earned] : cases) {
        // Clears what the previous row unlocked, as all rows share one game.
        DifficultyManager::SetSaveData({});
        DifficultyManager::SetCurrentDifficulty(played);
        Events::EnemyOnBossDeath::Trigger(nullptr, floor, played);
        // The unlocks are read after a restart, so they must have been saved and not just held in
        // memory.
        game.Restart();
        for (const DifficultyType difficulty : {Hard, VeryHard, Extreme, Hell, Endless}) {
            EXPECT_EQ(DifficultyManager::IsDifficultyUnlocked(difficulty), Engine::Contains(earned, difficulty))
                << fmt::format("{} after floor {} of {}", difficulty, floor, played);
        }
    }
}

TEST(Difficulty, FallsBackToAPlayableOneWhenALoadedSaveHasNotEarnedIt) {
    TestGame game;
    game.StartRun(CharacterType::Lyra, DifficultyType::Hell);
    // An empty save has earned nothing, and the fallback must happen while it is being loaded,
    // since no time passes before the check.
    DifficultyManager::SetSaveData({});
    EXPECT_EQ(DifficultyManager::CurrentDifficulty(), DifficultyType::Normal);
}

TEST(Rewards, TakeTheDifficultysBonusesByTheirSource) {
    TestGame game;
    game.StartRun();
    DifficultyStats& normal = DifficultyManager::Instance().StatsSo.DifficultyStatsList.At(DifficultyType::Normal);
    normal.BonusGold.HardRoomValue = 5;
    normal.BonusBronze.MediumEnemyValue = 2;
    normal.ChestCurrencyRewardMultiplier = 3.0f;

    using enum CurrencySourceType;
    // Each reward starts at 10. The room bonus of 5 is for gold only and gives 15, the enemy bonus
    // of 2 is for bronze and gives 12. The chest multiplier makes 30 of the gold but leaves
    // diamonds at 10.
    const struct {
        CurrencyType type;
        CurrencySourceType source;
        float paid;
    } cases[] = {{Gold, DungeonRoomCleared, 15},
                 {Bronze, DungeonRoomCleared, 10},
                 {Bronze, Monster, 12},
                 {Gold, Chest, 30},
                 {Diamond, Chest, 10}};
    for (const auto& [type, source, paid] : cases) {
        // Currencies pile up from row to row, so only the difference is compared.
        const float before = CurrencyManager::GetCurrency(type);
        CurrencyRewardsStats{{{{.Amount = 10}, type}}}.GetReward(source, true, {}, {}, false, 1, 1.0f, false);
        EXPECT_EQ(CurrencyManager::GetCurrency(type) - before, paid) << fmt::format("{} from {}", type, source);
    }
    EXPECT_EQ(DungeonRealtimeData::GetValue(StatisticType::GoldCollected), 30) << "only a chest's gold is counted here";

    game.Restart();
    // Gold outlasts the run, 15 from the room and 30 from the chest, while bronze is gone.
    EXPECT_EQ(CurrencyManager::GetCurrency(Gold), 45);
    EXPECT_EQ(CurrencyManager::GetCurrency(Bronze), 0);
}

TEST(Rewards, AnItemIsAnnouncedOnlyIfItFits) {
    TestGame game;
    game.StartRun();
    const ItemRewardsStats rings{{{.Item = ItemName::GarnetRing}}};
    // Ends only because each ring takes up a slot, and leaves none for the scroll.
    while (InventoryStats::CurrentInventorySlot() < InventoryStats::CurrentMaxInventorySlot())
        rings.GetReward(false, ItemSourceType::Chest);
    ItemRewardsStats{{{.Item = ItemName::OldScroll, .Level = 7}}}.GetReward(true, ItemSourceType::Chest);
    // Gives a notice time to show up, or its absence would prove nothing.
    game.Run(0.5f);
    EXPECT_FALSE(game.Sees("Level 7"));
}

TEST(Coin, PaysOnceThoughTheSweepComesAfterTheHero) {
    TestGame game;
    game.StartRun();
    CurrencyPickup& coin = CurrencyPickup::Spawn(Bronze, 5, GetManager::Player()->GetPosition(), game.Scene().Root());
    // The coin lies where the hero stands, so a moment is enough for him to collect it. The direct
    // call below is then the second pickup.
    game.Run(0.1f);
    EXPECT_EQ(CurrencyManager::GetCurrency(Bronze), 5);
    coin.Pickup();
    EXPECT_EQ(CurrencyManager::GetCurrency(Bronze), 5);
}

TEST(RunEnd, LastingLevelsAddWholeRevivesButNeverTakeAnyAway) {
    TestGame game;
    game.StartRun(CharacterType::Lyra);
    // High enough for all four rows edited below to count, the ones at index 4, 9, 14 and 19.
    CharacterProgressionManager::CharactersExperience(CharacterType::Lyra).SetCurrentLevel(20);
    auto& rows = CharacterProgressionManager::Instance().StatsSo.Heroes.At(CharacterType::Lyra).Levels;

    // Each row is cut to a whole number before adding: 1.5 and 0.9 give 1 + 0 = 1, though their
    // sum is 2.4. The limit at zero applies to the total, so 1 and -3 add 0, not 1.
    const struct {
        float atFive, atTen;
        int added;
    } cases[] = {{1, 2, 3}, {1.5f, 0.9f, 1}, {1, -3, 0}};
    for (const auto& [atFive, atTen, added] : cases) {
        rows.at(4).CustomStats[CharacterProgressionCustomType::Revive] = {atFive};
        rows.at(9).CustomStats[CharacterProgressionCustomType::Revive] = {atTen};
        // Zeroed so that values from the config cannot slip into the sum.
        rows.at(14).CustomStats[CharacterProgressionCustomType::Revive] = {0.0f};
        rows.at(19).CustomStats[CharacterProgressionCustomType::Revive] = {0.0f};
        const int before = DungeonRealtimeData::PlayerReviveTimes();
        Events::DungeonOnFirstLevelGenerated::Trigger();
        EXPECT_EQ(DungeonRealtimeData::PlayerReviveTimes() - before, added) << atFive << " and " << atTen;
    }
}

TEST(RunEnd, RevivesRunOutThenTheRecapDoublesOnceAndRestartsClean) {
    TestGame game;
    game.StartRun();
    // Taken before the powerup, as the value the next run must return to.
    const float armor = CharacterStats::Get(CharacterStatType::Armor);
    PowerupManager::AddPowerup(PowerupType::Armor, 2);
    CurrencyRewardsStats{{{{.Amount = 20}, Gold}}}.GetReward(CurrencySourceType::Chest, false, {}, {}, false, -1, 1.0f,
                                                             false);

    // One more than the counter says, for the offer.
    for (int left = DungeonRealtimeData::PlayerReviveTimes(); left >= 0; --left) {
        Die(game);
        // Only the final offer carries the warning: with a counter of 2, the third of three.
        EXPECT_EQ(game.Sees("Last chance"), left == 0);
        game.Tap("ReviveButton");
        EXPECT_FALSE(GetManager::Player()->PlayerHealth->IsDead());
    }
    Die(game);
    // With the offers used up there is no such button to tap, which the playtest reports by
    // throwing.
    EXPECT_THROW(game.Tap("ReviveButton"), Playtest::Failure);

    game.Tap("ReviveRecapButton");
    game.Tap("x2RewardsButton");
    // The 20 gold collected in this run are paid a second time.
    EXPECT_EQ(CurrencyManager::GetCurrency(Gold), 40);
    EXPECT_THROW(game.Tap("x2RewardsButton"), Playtest::Failure);

    game.Tap("RestartButton");
    // The new run has to reach its floor before its stats and counters can be compared.
    game.RunToFloor();
    EXPECT_EQ(CharacterStats::Get(CharacterStatType::Armor), armor);
    EXPECT_EQ(DungeonRealtimeData::GetValue(StatisticType::GoldCollected), 0);
    EXPECT_FALSE(GetManager::Player()->PlayerHealth->IsDead());
}

} // namespace
} // namespace MyScript
