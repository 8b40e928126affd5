#pragma once

#include "game/config/stats/FullIncrementStat.h"

namespace MyScript {

struct QuestAchievementStatsSo {
    /// A quest's goal and reward are fixed; an achievement's grow with its level.
    template <class Amount>
    struct Goal {
        enum NewValueType NewValueType = NewValueType::None;
        Amount GoalValue{};
        Amount RewardValue{};

        /// Counts in the special modes too.
        bool AlwaysCount = false;
        Sprite Icon;

        void Read(Engine::ConfigReader& in);
    };

    using QuestStat = Goal<int>;

    /// It is complete at its goal's `MaxLv`, and never when that is 0.
    using AchievementStat = Goal<FullIncrementStat>;

    CurrencyType Currency = CurrencyType::Diamond;
    FlatMap<QuestType, QuestStat> QuestBaseStats;
    FlatMap<AchievementType, AchievementStat> AchievementBaseStats;

    void Read(Engine::ConfigReader& in);
};

} // namespace MyScript
