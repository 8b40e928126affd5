/*
 * Checks how DamageManager::Resolve turns a hit of 100 into final damage, once by fixed cases and
 * once against the random draws. Hit supplies the same dealer each time, with a critical bonus of
 * 50 percent, so only the defender and the critical chance vary.
 */
#include "game/TestGame.h"
#include "game/core/GameManager.h"
#include "game/stats/damage/DamageManager.h"

namespace MyScript {
namespace {

using enum CharacterStatType;
using enum DamageValueType;

DamageStats Hit(const CharacterStatTable& defender, float criticalChance = 0) {
    return DamageManager::Resolve(TargetType::Player, nullptr, nullptr,
                                  {.DealerInitialDamage = 100,
                                   .DealerCriticalChance = criticalChance,
                                   .DealerCriticalDamage = 50,
                                   .DealerLifeSteal = 7,
                                   .TargetCharacterStats = defender});
}

TEST(DamageResolution, AppliesCriticalArmourAndBothReductionsInOrder) {
    TestGame game;
    const float k = GameManager::Instance().GameStatsConfiguration.ArmorCalculationMultiplier;
    // Dividing by k makes the armour divisor 1.25 whatever the configuration says. Plain: 100 /
    // 1.25 = 80, less 10 percent is 72, less 5 is 67. Critical: 150 becomes 120, 108 and then 103.
    // Taking the flat 5 off before the percentage would give 67.5.
    const CharacterStatTable tough{{Armor, 0.25f / k}, {DamageReductionPercentage, 10}, {FlatDamageReduction, 5}};

    const struct {
        const char* name;
        CharacterStatTable defender;
        float criticalChance, damage;
        DamageValueType outcome;
    } cases[] = {
        {"plain", tough, 0, 67, Normal},
        {"critical", tough, 100, 103, Normal},
        {"reduction is capped", {{DamageReductionPercentage, 95}}, 0, 20, Normal},
        {"negative reductions hurt", {{DamageReductionPercentage, -100}, {FlatDamageReduction, -5}}, 0, 205, Normal},
        {"absorbed exactly", {{FlatDamageReduction, 100}}, 0, 0, Normal},
        {"more than absorbed", {{FlatDamageReduction, 151}}, 100, 0, Blocked},
        {"armour at the curve's pole", {{Armor, -1 / k}}, 0, 10000, Normal},
        {"armour past the pole", {{Armor, -5 / k}}, 0, 10000, Normal},
    };
    for (const auto& [name, defender, criticalChance, damage, outcome] : cases) {
        SCOPED_TRACE(name);
        const DamageStats hit = Hit(defender, criticalChance);
        // The tolerance scales with the damage, so an expected zero must be met exactly.
        EXPECT_NEAR(hit.FinalDamage, damage, damage * 1e-4f);
        EXPECT_EQ(hit.ValueType, outcome);
        EXPECT_EQ(hit.IsCritical, criticalChance > 0);
        EXPECT_EQ(hit.InitialDamage, 100);
        EXPECT_EQ(hit.DealerLifeSteal, 7);
    }
}

TEST(DamageResolution, BlocksOnTheFirstDrawUpToTheCapAndRollsCriticalsOnTheSecond) {
    TestGame game;
    for (const float blockChance : {0.0f, 30.0f, 100.0f}) {
        // A copy of the shared generator, taken before the hits, predicts each draw. Any extra
        // draw in Resolve would put the two out of step.
        Engine::Random twin = Engine::Random::Shared();
        for (int i = 0; i < 200; ++i) {
            const bool isBlocked = twin.Range(0.0f, 100.0f) <= std::min(blockChance, 80.0f);
            // A blocked hit makes no second draw; the short circuit keeps the twin from making one
            // either.
            const bool isCritical = !isBlocked && twin.Range(0.0f, 100.0f) <= 40;

            const DamageStats hit = Hit({{BlockDamageChance, blockChance}}, 40);
            ASSERT_EQ(hit.ValueType, isBlocked ? Blocked : Normal) << blockChance;
            ASSERT_EQ(hit.IsCritical, isCritical) << blockChance;
            ASSERT_EQ(hit.FinalDamage, isBlocked ? 0 : isCritical ? 150 : 100);
        }
    }
}

} // namespace
} // namespace MyScript
