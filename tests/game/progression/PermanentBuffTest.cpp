/*
 * Checks the permanent buffs that gold buys: buying by holding the button, the paid reset and the
 * loading of saved levels. SetPrices gives each test the same small price table, so the amounts
 * can be worked out by hand.
 */
#include "game/core/save/SaveRecords.h"
#include "game/progression/ProgressionGame.h"
#include "game/progression/buffs/PermanentBuffManager.h"
#include "game/stats/registries/BuffRegistry.h"

namespace MyScript {
namespace {

using Buffs = PermanentBuffManager;
constexpr WeaponStatType Range = WeaponStatType::Range;

void SetPrices() {
    Buffs::Instance().StatsSo.ResetStatsCostPerLevel = 20;
    // Level n costs 100 + 50 x (n - 1), so the five levels cost 100, 150, 200, 250 and 300.
    Buffs::Instance().StatsSo.BaseWeaponBuffStats.At(Range) = {
        .LvValIncrement = 3, .MaxLv = 5, .BaseCost = 100, .CostIncrement = 50};
}

float Gold() {
    return CurrencyManager::GetCurrency(CurrencyType::Gold);
}

TEST(PermanentBuffs, HoldingBuysUntilTheGoldRunsOutAndTheLevelsReachTheNextRun) {
    ProgressionGame game;
    SetPrices();
    CurrencyManager::SetCurrency(CurrencyType::Gold, 750.0f);
    game.GoTo(MainMenuState::PermanentBuffSelection);
    game.Hold("RangeBuff/CostButtonReference", 2.0f);
    // Four levels take 700 of the 750 and the fifth would cost 300, so it is the gold that stops
    // the hold and not MaxLv.
    EXPECT_EQ(Buffs::GetLevel(Range), 4);
    EXPECT_FALSE(game.Sees("afford"));

    game.Restart();
    SetPrices();
    EXPECT_EQ(Gold(), 50.0f);
    game.StartRun();
    // The four levels that were kept give 4 x 3 = 12.
    EXPECT_FLOAT_EQ(WeaponBuffStats::Get(Range), 12.0f);
}

TEST(PermanentBuffs, LiftingTheFingerAfterAHoldBuysNothingMore) {
    ProgressionGame game;
    SetPrices();
    // Enough for all five levels, so a lack of gold cannot hide a purchase made after the release.
    CurrencyManager::SetCurrency(CurrencyType::Gold, 9000.0f);
    game.GoTo(MainMenuState::PermanentBuffSelection);
    const Vec2 button = game.Reach(Playtest::FindWidget("RangeBuff/CostButtonReference"));

    game.Touch(0, Engine::PointerEvent::Phase::Down, button);
    ASSERT_TRUE(game.RunUntil([] { return Buffs::GetLevel(Range) == 2; }));
    game.Touch(0, Engine::PointerEvent::Phase::Up, button);
    game.Run(0.5f);
    EXPECT_EQ(Buffs::GetLevel(Range), 2);
}

TEST(PermanentBuffs, TheResetNeedsItsFeeFirstAndThenRefundsEverything) {
    ProgressionGame game;
    SetPrices();
    EXPECT_EQ(Buffs::CanResetStats(), ErrorType::ResetPermanentBuff);
    Buffs::SetStatLevel(Range, 4);
    CurrencyManager::SetCurrency(CurrencyType::Gold, 79.0f);
    // The fee is 4 x 20 = 80 and has to be in hand: the 700 due as a refund do not count towards
    // it.
    EXPECT_EQ(Buffs::CanResetStats(), ErrorType::NotEnoughResources);

    CurrencyManager::SetCurrency(CurrencyType::Gold, 80.0f);
    game.GoTo(MainMenuState::PermanentBuffSelection);
    game.Tap("ResetStatsContainerReference");
    game.Restart();
    EXPECT_EQ(Gold(), 700.0f);
    EXPECT_EQ(Buffs::GetLevel(Range), 0);
}

TEST(PermanentBuffs, LoadedLevelsStopAtTheLastAndSumsSaturate) {
    constexpr int Most = std::numeric_limits<int>::max();
    ProgressionGame game;
    SetPrices();
    // A MaxLv of 0 means no last level, so Armor keeps its huge level while Range stops at 5. That
    // level is what drives both sums to the limit.
    Buffs::Instance().StatsSo.BaseCharacterBuffStats.At(CharacterStatType::Armor).MaxLv = 0;
    Buffs::SetSaveData({.WeaponStats = {{static_cast<WeaponStatType>(3), 9}, {Range, Most}},
                        .CharacterStats = {{CharacterStatType::Armor, Most}}});

    EXPECT_EQ(Buffs::GetLevel(Range), 5);
    EXPECT_EQ(Buffs::CanUpgrade(Range), ErrorType::MaximumLevelReached);
    EXPECT_EQ(Buffs::GetResetStatsRefund(), Most);
    EXPECT_EQ(Buffs::GetResetStatsCost(), Most);
}

} // namespace
} // namespace MyScript
