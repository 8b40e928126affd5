/*
 * Turns game events into progress on quests and achievements, pays their rewards and keeps both in
 * the save. A listener passes a number to one of the Modify methods, Count merges it into the
 * stored value, and Commit announces the change and saves it. Claiming pays first, then changes
 * the stored state and commits that too. Loading goes through the same Commit, so whoever listens
 * to the signals sees loaded values just as it sees new ones.
 */
#include "game/progression/quests/QuestAchievementManager.h"

#include "engine/base/Math.h"
#include "engine/storage/Config.h"
#include "game/characters/enemy/Enemy.h"
#include "game/config/enemies/EnemyStatsSO.h"
#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveSystem.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/frontend/SettingManager.h"

namespace MyScript {
namespace {

/// More than play can pile up. A loaded tally can be so large that spending never lessens it.
constexpr int MostClaimsPerClick = 200;

/// Applies a reported number to a goal's value, and says whether that moved it.
bool Count(const auto& goal, float& value, float reported) {
    // Goals without AlwaysCount stand still in the special modes, whatever is reported.
    if (!goal.AlwaysCount && DifficultyManager::IsSpecialMode()) return false;
    // The result spares callers a needless save and redraw: with Highest, a report of 5 against a
    // stored 7 changes nothing and gives false.
    const float before = value;
    switch (goal.NewValueType) {
        case NewValueType::Highest: value = std::max(value, reported); break;
        case NewValueType::Lowest: value = std::min(value, reported); break;
        case NewValueType::Add: value += reported; break;
        case NewValueType::None: value = reported; break;
    }
    return value != before;
}

void Reward(int amount, CurrencySourceType source) {
    CurrencyManager::AddCurrency(QuestAchievementManager::Instance().StatsSo.Currency, static_cast<float>(amount),
                                 source);
}

/// Only what is won in the dungeon counts as earned.
auto CountEarnings(QuestType quest) {
    return [quest](const auto& purse) {
        // Spending is left out. A purse going from 100 to 130 counts 30, and one going from 130 to
        // 90 counts nothing.
        if (purse.NewValue <= purse.OldValue || !DungeonGameManager::IsInDungeon()) return;
        QuestAchievementManager::ModifyQuestValue(quest, purse.NewValue - purse.OldValue);
    };
}

// Reports the level reached, not the gain. How it merges with the stored value is up to the goal's
// NewValueType.
auto CountLevel(AchievementType achievement) {
    return [achievement](const auto& change) {
        QuestAchievementManager::ModifyAchievementValue(achievement, static_cast<float>(change.Level));
    };
}

} // namespace

QuestAchievementManager::QuestAchievementManager()
    : StatsSo(Engine::LoadConfig<QuestAchievementStatsSo>("config/progression/quests.json")) {
    // Quest and Achievement look entries up with At, so each configured goal gets its entry here,
    // before an event or a loaded save can ask for it.
    for (const auto& [type, goal] : StatsSo.QuestBaseStats) _quests[type] = {};
    for (const auto& [type, goal] : StatsSo.AchievementBaseStats) _achievements[type] = {};
}

void QuestAchievementManager::OnCreate() {
    // Held until the function returns, so that both registrations happen inside the scope.
    const GameManager::SetUpScope setUp;
    SaveSystem::Own<QuestData>(*this, GetQSaveData, SetQSaveData);
    SaveSystem::Own<AchievementData>(*this, GetASaveData, SetASaveData);
}

void QuestAchievementManager::OnEnable() {
    ListenToRuns();
    ListenToUpgrades();
    Listen<Events::TimeManagerDailyEvent>([this] { ResetDailyQuests(); });
}

void QuestAchievementManager::ListenToRuns() {
    using enum QuestType;
    using enum AchievementType;

    Listen<Events::EnemyOnDeath>([](const auto& death) {
        ModifyQuestValue(EnemyDefeated, 1.0f);
        // A commander counts twice over, as a defeated enemy and towards BossCommanderSlain. The
        // boss event below adds to the latter alone.
        if (death.Enemy->EnemyStatsSo->ClassType == EnemyClassType::Commander)
            ModifyQuestValue(BossCommanderSlain, 1.0f);
        ModifyAchievementValue(TotalEnemyDefeated, 1.0f);
    });
    Listen<Events::EnemyOnBossDeath>([] { ModifyQuestValue(BossCommanderSlain, 1.0f); });
    Listen<Events::DungeonOnRoomCleared>([] {
        ModifyQuestValue(RoomCleared, 1.0f);
        ModifyAchievementValue(TotalRoomCleared, 1.0f);
    });
    Listen<Events::DungeonOnFloorCompleted>([](const auto& floor) {
        ModifyQuestValue(FloorPassed, 1.0f);
        ModifyAchievementValue(HighestDungeonFloorLevel, static_cast<float>(floor.FloorLevel));
    });
    Listen<Events::GameModeEndlessOnFloorChanged>([](const auto& floor) {
        ModifyAchievementValue(HighestEndlessModeFloorLevel, static_cast<float>(floor.Value));
    });
    Listen<Events::ShopOnItemPurchased>([] { ModifyQuestValue(ItemBought, 1.0f); });
    Listen<Events::CurrencyManagerGoldChanged>(CountEarnings(GoldEarned));
    Listen<Events::CurrencyManagerBronzeChanged>(CountEarnings(BronzeEarned));
    Listen<Events::PlayerExperienceLevelChanged>(CountLevel(HighestCharacterLevel));
}

void QuestAchievementManager::ListenToUpgrades() {
    // The three kinds of permanent buff feed one achievement, so their levels are merged into a
    // single value and not kept apart.
    const auto countBuff = CountLevel(AchievementType::HighestPermanentBuffLevel);
    Listen<Events::PermanentBuffOnWeaponStatChanged>(countBuff);
    Listen<Events::PermanentBuffOnCharacterStatChanged>(countBuff);
    Listen<Events::PermanentBuffOnOtherStatChanged>(countBuff);
    Listen<Events::PowerupCardOnLevelChanged>(CountLevel(AchievementType::HighestPowerupCardLevel));
}

const QuestAchievementStatsSo::QuestStat& QuestAchievementManager::BaseStats(QuestType type) {
    return Instance().StatsSo.QuestBaseStats.At(type);
}

bool QuestAchievementManager::IsQuestCompleted(QuestType type) {
    // Compares the unrounded value, so 9.6 does not complete a goal of 10.
    return GetQuestValue(type) >= static_cast<float>(GetQuestGoalValue(type));
}

// True as soon as one quest can be claimed; the others need not be ready.
bool QuestAchievementManager::CanClaimAllDailyQuestReward() {
    return std::ranges::any_of(Engine::Members<QuestType>(), CanClaimQuestReward);
}

std::string QuestAchievementManager::GetQuestDescriptionTranslationTerm(QuestType type) {
    return fmt::format("Quest Achievement/Quest/{}", type);
}

void QuestAchievementManager::ModifyQuestValue(QuestType type, float value) {
    // Count comes first, so the value of a claimed quest still moves in memory, but without a
    // signal or a save of its own.
    if (Count(BaseStats(type), Quest(type).Value, value) && !IsQuestRewardClaimed(type)) Commit(type);
}

void QuestAchievementManager::OnClaimQuestRewardButtonClick(QuestType type) {
    // Makes the call harmless for a quest that is unfinished or already paid, which lets the
    // claim-all button call it for each row.
    if (!CanClaimQuestReward(type)) return;
    Reward(GetQuestReward(type), CurrencySourceType::Quest);
    // Set before the event and the count below, so that listeners already find the quest claimed.
    // This also holds when the quest claimed is DailyQuestCompleted itself: the count then skips
    // its commit, and the last line makes it.
    Quest(type).IsClaimed = true;
    Events::QuestOnRewardClaimed::Trigger(type);
    ModifyQuestValue(QuestType::DailyQuestCompleted, 1.0f);
    Commit(type);
}

void QuestAchievementManager::ResetDailyQuests() {
    for (auto& [type, quest] : _quests) {
        // Value and claim go back to their defaults. A reward that was earned but not claimed is
        // lost with them.
        quest = {};
        Commit(type);
    }
}

void QuestAchievementManager::Commit(QuestType type) {
    Instance().OnQuestChanged.Emit(type);
    SaveSystem::Save<QuestData>();
}

const QuestAchievementStatsSo::AchievementStat& QuestAchievementManager::BaseStats(AchievementType type) {
    return Instance().StatsSo.AchievementBaseStats.At(type);
}

int QuestAchievementManager::GetAchievementValue(AchievementType type) {
    // Rounds to the nearest whole number, and claiming compares this result: 9.6 counts as 10
    // here, unlike a quest's value.
    return Engine::RoundToInt(Achievement(type).Value);
}

int QuestAchievementManager::GetAchievementGoalValue(AchievementType type) {
    return Engine::RoundToInt(BaseStats(type).GoalValue.GetStatValue(GetAchievementLevel(type)));
}

int QuestAchievementManager::GetAchievementReward(AchievementType type) {
    return Engine::RoundToInt(BaseStats(type).RewardValue.GetStatValue(GetAchievementLevel(type)));
}

// A MaxLv of 0 means that there is no last level, so the achievement never completes. Levels start
// at 1 and reaching MaxLv completes it, so a MaxLv of 5 pays four times, at levels 1 to 4.
bool QuestAchievementManager::IsAchievementCompleted(AchievementType type) {
    const int lastLevel = BaseStats(type).GoalValue.MaxLv;
    return lastLevel != 0 && GetAchievementLevel(type) >= lastLevel;
}

bool QuestAchievementManager::CanClaimAchievementReward(AchievementType type) {
    return GetAchievementValue(type) >= GetAchievementGoalValue(type) && !IsAchievementCompleted(type);
}

bool QuestAchievementManager::CanClaimAllAchievementReward() {
    return std::ranges::any_of(Engine::Members<AchievementType>(), CanClaimAchievementReward);
}

std::string QuestAchievementManager::GetAchievementDescriptionTranslationTerm(AchievementType type) {
    return fmt::format("Quest Achievement/Achievement/{}", type);
}

void QuestAchievementManager::ModifyAchievementValue(AchievementType type, float value) {
    // As with quests, a completed achievement goes on counting in memory but is no longer
    // announced or saved from here.
    if (Count(BaseStats(type), Achievement(type).Value, value) && !IsAchievementCompleted(type)) Commit(type);
}

void QuestAchievementManager::OnClaimAchievementRewardButtonClick(AchievementType type) {
    // The condition is asked again after each claim, because the raised level brings a new goal. A
    // float near 1,000,000,000 does not change when 10 is taken from it, so without the cap such a
    // tally could keep the loop going for a very long time.
    for (int claims = 0; claims < MostClaimsPerClick && CanClaimAchievementReward(type); ++claims) {
        // Reward and goal depend on the level, so both are read before it is raised. With Add, a
        // tally of 25 against a goal of 10 leaves 15 towards the next level; with Highest, the 25
        // stays and may meet the next goal too.
        Reward(GetAchievementReward(type), CurrencySourceType::Achievement);

        // A tally is spent on its level, while a record stands.
        if (BaseStats(type).NewValueType == NewValueType::Add) {
            Achievement(type).Value -= static_cast<float>(GetAchievementGoalValue(type));
        }
        Achievement(type).Level = Engine::SaturateToInt(Achievement(type).Level + 1LL);
        Commit(type);
        if (!SettingManager::IsOn(SettingGameplayType::ContinuouslyClaimAchievementRewards)) break;
    }
}

void QuestAchievementManager::Commit(AchievementType type) {
    Instance().OnAchievementChanged.Emit(type);
    SaveSystem::Save<AchievementData>();
}

QuestData QuestAchievementManager::GetQSaveData() {
    QuestData data{.Stats = {}};
    for (const auto& [type, quest] : Instance()._quests) data.Stats.push_back({type, quest.Value, quest.IsClaimed});
    return data;
}

void QuestAchievementManager::SetQSaveData(const QuestData& data) {
    for (const auto& [type, value, isClaimed] : data.Stats) {
        // A save can hold a type that the enum does not define. Such an entry is skipped before it
        // reaches the lookup.
        if (!Engine::IsDefined(type)) continue;
        Quest(type) = {value, isClaimed};
        // Listeners to the claim event hear of claims from the save as well, so they must not take
        // it as a sign that a reward was paid just now.
        if (isClaimed) Events::QuestOnRewardClaimed::Trigger(type);
        Commit(type);
    }
}

AchievementData QuestAchievementManager::GetASaveData() {
    AchievementData data{.Stats = {}};
    for (const auto& [type, stat] : Instance()._achievements) data.Stats.push_back({type, stat.Value, stat.Level});
    return data;
}

// Goals that the save does not mention keep the state they have, which for a fresh manager is
// value 0 at level 1.
void QuestAchievementManager::SetASaveData(const AchievementData& data) {
    for (const auto& [type, value, level] : data.Stats) {
        if (!Engine::IsDefined(type)) continue;
        Achievement(type) = {value, level};
        Commit(type);
    }
}

} // namespace MyScript
