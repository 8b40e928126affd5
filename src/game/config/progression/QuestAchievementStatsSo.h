#pragma once

#include "game/config/stats/FullIncrementStat.h"

namespace MyScript {

/// A quest's goal and reward are fixed; an achievement's grow with its level. It stands outside the table, since a
/// compiler may otherwise never instantiate its reader.
template <class Amount>
struct QuestAchievementGoal {
    enum NewValueType NewValueType = NewValueType::None;
    Amount GoalValue{};
    Amount RewardValue{};

    /// Counts in the special modes too.
    bool AlwaysCount = false;
    Sprite Icon;

    void Read(Engine::ConfigReader& in);
};

struct QuestAchievementStatsSo {
    using QuestStat = QuestAchievementGoal<int>;

    /// It is complete at its goal's `MaxLv`, and never when that is 0.
    using AchievementStat = QuestAchievementGoal<FullIncrementStat>;

    CurrencyType Currency = CurrencyType::Diamond;
    FlatMap<QuestType, QuestStat> QuestBaseStats;
    FlatMap<AchievementType, AchievementStat> AchievementBaseStats;

    void Read(Engine::ConfigReader& in);
};

} // namespace MyScript
