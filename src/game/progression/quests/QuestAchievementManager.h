/*
 * Declares the single owner of quest and achievement progress, split into fixed goals from the
 * config and changing counts in two private maps. The static methods reach both through the
 * singleton, so it has to exist before any of them is called. Code outside reads through the
 * getters, changes counts through the Modify and claim methods, and learns of changes from the two
 * signals.
 */
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "game/config/progression/QuestAchievementStatsSo.h"
#include "game/progression/quests/QuestPanel.h"

namespace MyScript {

struct AchievementData;
struct QuestData;

/// Counts towards the daily quests, each of which pays once a day, and the achievements, which pay at every level.
/// `QuestScreen` shows them in `Panel`.
class QuestAchievementManager final : public Engine::Singleton<QuestAchievementManager> {
public:
    QuestAchievementManager();

    static float GetQuestValue(QuestType type) { return Quest(type).Value; }
    static int GetQuestGoalValue(QuestType type) { return BaseStats(type).GoalValue; }
    static int GetQuestReward(QuestType type) { return BaseStats(type).RewardValue; }
    static bool IsQuestCompleted(QuestType type);
    static bool IsQuestRewardClaimed(QuestType type) { return Quest(type).IsClaimed; }
    // A quest pays once: the claimed flag bars a second claim until the daily reset clears it,
    // however far the value goes on rising.
    static bool CanClaimQuestReward(QuestType type) { return !IsQuestRewardClaimed(type) && IsQuestCompleted(type); }
    static bool CanClaimAllDailyQuestReward();
    static std::string GetQuestDescriptionTranslationTerm(QuestType type);
    static void ModifyQuestValue(QuestType type, float value);
    static void OnClaimQuestRewardButtonClick(QuestType type);

    // Goals and rewards are those of the present level.
    static int GetAchievementLevel(AchievementType type) { return Achievement(type).Level; }
    static int GetAchievementValue(AchievementType type);
    static int GetAchievementGoalValue(AchievementType type);
    static int GetAchievementReward(AchievementType type);
    static bool IsAchievementCompleted(AchievementType type);
    static bool CanClaimAchievementReward(AchievementType type);
    static bool CanClaimAllAchievementReward();
    static std::string GetAchievementDescriptionTranslationTerm(AchievementType type);
    // The value is a number to be merged and not always an amount to add: the goal's NewValueType
    // may sum it, keep the highest or lowest, or simply store it.
    static void ModifyAchievementValue(AchievementType type, float value);

    /// Claims one level or, if the settings say so, every level that has been earned.
    static void OnClaimAchievementRewardButtonClick(AchievementType type);

    static const QuestAchievementStatsSo::QuestStat& BaseStats(QuestType type);
    static const QuestAchievementStatsSo::AchievementStat& BaseStats(AchievementType type);

    static QuestData GetQSaveData();
    static void SetQSaveData(const QuestData& data);
    static AchievementData GetASaveData();
    static void SetASaveData(const AchievementData& data);

    // Read from the config in the constructor. Its keys decide which goals have an entry in the
    // maps below.
    QuestAchievementStatsSo StatsSo;
    QuestPanel Panel;

    // Emitted by Commit with the type that changed, after the new state is stored, so a handler
    // can read it back through the getters.
    Engine::Signal<QuestType> OnQuestChanged;
    Engine::Signal<AchievementType> OnAchievementChanged;

private:
    struct QuestStat {
        float Value = 0.0f;
        bool IsClaimed = false;
    };

    struct AchievementStat {
        float Value = 0.0f;
        // Starts at 1, not 0, so the first goal and reward are those of level 1.
        int Level = 1;
    };

    void OnCreate() override;
    void OnEnable() override;

    // Gives the stored entry itself, so writing to the result changes the progress. Such a write
    // is neither announced nor saved until Commit is called.
    static QuestStat& Quest(QuestType type) { return Instance()._quests.At(type); }
    static AchievementStat& Achievement(AchievementType type) { return Instance()._achievements.At(type); }
    static void Commit(QuestType type);
    static void Commit(AchievementType type);

    void ListenToRuns();
    void ListenToUpgrades();
    void ResetDailyQuests();

    FlatMap<QuestType, QuestStat> _quests;
    FlatMap<AchievementType, AchievementStat> _achievements;
};

} // namespace MyScript
