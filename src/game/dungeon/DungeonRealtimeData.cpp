/*
 * Keeps the current run's statistics by turning game events into ModifyValue calls, each of which
 * updates the run's table and the lifetime Statistics with the same value. OnEnable registers the
 * listeners; ReferenceInitialization fills the table that those calls look up. A reset refills the
 * table and clears the run's counters, while a new floor only restarts the clock and the count of
 * cleared rooms that scales enemies.
 */
#include "game/dungeon/DungeonRealtimeData.h"

#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/progression/experience/CharacterProgressionManager.h"
#include "game/progression/powerups/PowerupManager.h"
#include "game/stats/Statistics.h"
#include "game/stats/damage/DamageStats.h"

namespace MyScript {

using enum StatisticType;

void DungeonRealtimeData::ReferenceInitialization() {
    const GameManager::SetUpScope setUp;
    Instance().BindButtons();
    Instance().ResetStatistics();
}

void DungeonRealtimeData::OnEnable() {
    ListenForStatistics();
    ListenForHeroSkills();
    ListenForRunEnd();

    using namespace Events;
    // The data is cleared before StatisticOnSaved goes out and the panels close, so whoever reacts
    // to either finds the new run's values.
    Listen<GameManagerResetGame>([this] {
        ResetData();
        StatisticOnSaved::Trigger();
        SetCompleteState(DungeonCompleteState::None);
    });
    // This count belongs to one floor and starts again with each, unlike the RoomCleared
    // statistic, which runs on until the reset.
    Listen<DungeonOnAfterGenerated>([this] {
        _clearedRoomCount = 0;
        ShowSkillRow();
    });
    Listen<PlayerOnInitialized>([this](const PlayerOnInitialized& hero) {
        ShowStatRow(*hero.Player);
        GrantRevives(*hero.Player);
    });
    Listen<PlayerProgressionGiveReward>(
        [this](const PlayerProgressionGiveReward& reward) { GrantProgression(reward.Experience, reward.Level); });
}

void DungeonRealtimeData::ListenForStatistics() {
    using namespace Events;
    // Each floor starts a new counter, so the old one is stopped first; two at once would count
    // every second twice. The total itself carries over between floors.
    Listen<DungeonOnGenerated>([this] {
        _timeCounter.Stop();
        _timeCounter = StartRoutine(CountSeconds());
    });
    Listen<DungeonOnRoomCleared>([this] {
        ModifyValue(RoomCleared, 1.0f);
        ++_clearedRoomCount;
    });
    Listen<EnemyOnDeath>([this] {
        ModifyValue(EnemyDefeated, 1.0f);
        FeedGoldGiver();
    });
    Listen<DungeonOnRoomGiveReward>([this](const auto& reward) { CountGold(reward.CurrencyRewards); });
    Listen<EnemyGiveCurrencyReward>([this](const auto& reward) { CountGold(reward.Rewards); });
    // Passes the floor's number itself, not a step of one.
    Listen<DungeonOnLevelChanged>(
        [](const auto& next) { ModifyValue(HighestDungeonLevel, static_cast<float>(next.Level)); });
    Listen<EnemyOnDamageTaken>([](const auto& hit) { ModifyValue(TotalDamageDealt, hit.DamageStats.FinalDamage); });
    Listen<EnemyOnDamageDealt>([](const auto& hit) { ModifyValue(TotalDamageTaken, hit.DamageStats.FinalDamage); });
    Listen<PlayerOnReceivedHeal>([](const auto& heal) { ModifyValue(TotalHealing, heal.Amount); });
    Listen<InteractOnChestInteracted>([] { ModifyValue(ChestCollected, 1.0f); });
    Listen<PowerupOnReRolled>([] { ModifyValue(PowerupReRollTimes, 1.0f); });
    Listen<PlayerExperienceOnLevelUp>(
        [](const auto& rise) { ModifyValue(LevelUpTimes, static_cast<float>(rise.Quantity)); });
    // Values reported by other code count only while a floor is in play; at other times this
    // listener drops them.
    Listen<StatisticOnValueChanged>([](const auto& change) {
        if (DungeonGameManager::IsInDungeon()) ModifyValue(change.Type, change.Value);
    });
}

void DungeonRealtimeData::ModifyValue(StatisticType type, float value) {
    Instance()._realtimeData.At(type).Modify(value);
    Statistics::ModifyValue(type, value);
}

// With 3 rooms before the increment and 5 percent per room, 7 cleared rooms give (7 - 3) * 5 / 100
// = 0.2. At 2 cleared rooms the difference is negative and is held at 0, so enemies never shrink.
float DungeonRealtimeData::GetRoomClearedStatsIncrement(EnemyClassType classType) {
    if (classType == EnemyClassType::Boss) return 0.0f;
    const auto& floor = DungeonGameManager::Instance().GetDungeonFloorDataSo(0);
    const int rooms = std::max(0, Instance()._clearedRoomCount - floor.RoomCountBeforeIncrement);
    return floor.RoomClearedStatsIncrement * static_cast<float>(rooms) / 100.0f;
}

void DungeonRealtimeData::ResetStatistics() {
    for (const auto& [type, stat] : Statistics::BaseStats())
        _realtimeData[type] = {type, stat.NewValueType, stat.DefaultValue};
}

void DungeonRealtimeData::ResetData() {
    ResetStatistics();
    ResetHeroSkills();
    _timeCounter.Stop();
    _clearedRoomCount = 0;
    _characterProgressionExperience = 0;
    _characterProgressionLevel = 0;
    _playerReviveTimes = 0;
    _isReceivedAdRevive = false;
    _isReceivedX2RewardAd = false;
}

// Has no end of its own and runs until its handle is stopped. It waits before it counts, so a
// floor left after 2.7 seconds adds 2.
Engine::Routine DungeonRealtimeData::CountSeconds() {
    for (;;) {
        co_await Engine::WaitRealSeconds(1.0);
        ModifyValue(TotalTimeInDungeon, 1.0f);
    }
}

// Only records gold for the recap and pays nothing out. Rewards without a gold entry leave the
// statistic alone.
void DungeonRealtimeData::CountGold(const CurrencyAmounts& rewards) {
    if (const float* gold = rewards.Find(CurrencyType::Gold)) ModifyValue(GoldCollected, *gold);
}

void DungeonRealtimeData::GrantProgression(int experience, int levels) {
    // Summed in 64 bits and then clamped, so a huge total stays at the largest int instead of
    // wrapping to a negative one.
    _characterProgressionExperience = Engine::SaturateToInt(std::int64_t{_characterProgressionExperience} + experience);
    _characterProgressionLevel += levels;
    CharacterProgressionManager::ModifyValues(experience, levels);
}

/// Kills towards the next payment carry over from run to run.
void DungeonRealtimeData::FeedGoldGiver() {
    constexpr auto Powerup = PowerupType::GoldGiver;
    if (!PowerupManager::IsPowerupAvailable(Powerup) || DifficultyManager::IsSpecialMode()) return;
    // The kill is counted before the comparison, so with a threshold of 50 the 49th kill returns
    // here and the 50th pays. Kills made without the powerup or in a special mode never reach this
    // count.
    if (++_powerupGoldGiverTakeDown < Engine::RoundToInt(PowerupManager::GetCustomPowerupStatValue(Powerup, 0))) return;

    _powerupGoldGiverTakeDown = 0;
    // Rounded once, so the statistic, the toast and the payment all use the same whole amount.
    const float gold = std::nearbyint(PowerupManager::GetCustomPowerupStatValue(Powerup, 1));
    ModifyValue(GoldCollected, gold);
    Events::ToastDisplayer::Trigger(CurrencyType::Gold, gold, PowerupManager::GetTitleLocalizeTerm(Powerup), true,
                                    LayoutPositionType::BottomLeft, false, 4.0f);
    CurrencyManager::AddCurrency(CurrencyType::Gold, gold, CurrencySourceType::PowerupGoldGiver);
}

} // namespace MyScript
