/*
 * Loads the goals and rewards of quests and achievements, and requires an entry for every member
 * of both enumerations. The two share one reader template, and the type of the goal picks the
 * `CheckGoal` overload: a plain number for a quest, a growing stat for an achievement.
 */
#include "game/config/progression/QuestAchievementStatsSo.h"

#include "engine/storage/Config.h"

namespace MyScript {
namespace {

void CheckGoal(const Engine::ConfigReader& in, int goal) {
    in.Check(goal >= 1, "GoalValue", "must be at least 1");
}

/// Claiming every level that has been earned would otherwise never end.
void CheckGoal(const Engine::ConfigReader& in, const FullIncrementStat& goal) {
    // A `Value` of 10 that rises by 5 passes. With a rise of 0, every later level would ask for
    // the same 10, so reaching it once would earn them all.
    in.Check(goal.GetStatValue(1) >= 1.0f && goal.IncrementValue > 0.0f, "GoalValue", "must be at least 1, and rise");
}

template <class Type, class Goal>
void ReadEveryMember(Engine::ConfigReader& in, std::string_view key, FlatMap<Type, Goal>& goals) {
    in.Required(key, goals);
    for (const Type type : Engine::Members<Type>()) in.Check(goals.Contains(type), key, fmt::format("lacks {}", type));
}

} // namespace

template <class Amount>
void QuestAchievementGoal<Amount>::Read(Engine::ConfigReader& in) {
    in.Required("NewValueType", NewValueType);
    in.Required("GoalValue", GoalValue);
    in.Required("RewardValue", RewardValue);
    in.Optional("AlwaysCount", AlwaysCount);
    in.Required("Icon", Icon);
    CheckGoal(in, GoalValue);
}

void QuestAchievementStatsSo::Read(Engine::ConfigReader& in) {
    in.Required("Currency", Currency);
    ReadEveryMember(in, "QuestBaseStats", QuestBaseStats);
    ReadEveryMember(in, "AchievementBaseStats", AchievementBaseStats);
}

} // namespace MyScript
