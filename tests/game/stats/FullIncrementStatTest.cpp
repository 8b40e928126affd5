/*
 * Checks how a stat grows with its level, by fixed amounts or percentages, in steps and up to a
 * cap, using a table of levels and expected values.
 */
#include <gtest/gtest.h>

#include "game/config/stats/FullIncrementStat.h"

namespace MyScript {
namespace {

TEST(FullIncrementStat, GrowsByItsRuleInStepsAndUpToItsCap) {
    const FullIncrementStat flat{.Value = 10, .IncrementValue = 2};
    const FullIncrementStat percent{.Value = 10, .IncrementValue = 5, .Type = StatIncrementType::Multiply};
    const FullIncrementStat capped{.Value = 10, .MaxLv = 5, .IncrementValue = 2};
    const FullIncrementStat stepped{.Value = 10, .LvInterval = 5, .IncrementValue = 2};
    const FullIncrementStat fixed{.Value = 10};

    const struct {
        FullIncrementStat stat;
        int level;
        float value;
        bool isMax;
    } cases[] = {
        {flat, 0, 8, false},      {flat, 1, 10, false},  {flat, 5, 18, false},   {percent, 3, 11, false},
        {capped, 5, 18, false},   {capped, 6, 18, true}, {stepped, 4, 8, false}, {stepped, 9, 18, false},
        {stepped, 10, 28, false}, {fixed, 1, 10, true},
    };
    for (const auto& [stat, level, value, isMax] : cases) {
        SCOPED_TRACE(testing::Message() << value << " at level " << level);
        EXPECT_EQ(stat.GetStatValue(level), value);
        EXPECT_EQ(stat.GetStatIncrementValue(level), value - 10);
        EXPECT_EQ(stat.IsMaxLevel(level), isMax);
    }
}

} // namespace
} // namespace MyScript
