/*
 * Checks that the milestones of four heroes change combat by the amounts that their progression
 * data promises. Each test starts an arena, calls Master to raise the hero to level 20 and learn
 * the summed strength of one effect, and compares what happens in play with a formula built on
 * that sum. The numbers come from the game's own data, so retuning a milestone need not break a
 * test.
 */
#include "game/characters/HeroArena.h"
#include "game/characters/MyStatusEffect.h"
#include "game/characters/enemy/EnemyHealth.h"
#include "game/characters/player/PlayerDash.h"
#include "game/characters/player/PlayerMovement.h"
#include "game/core/Events.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/progression/experience/CharacterProgressionManager.h"
#include "game/stats/damage/DamageManager.h"
#include "game/stats/registries/BuffRegistry.h"

namespace MyScript {
namespace {

using enum CharacterProgressionCustomType;

/// Takes a hero past all its milestones, and gives what they add up to for one effect.
float Master(CharacterType hero, CharacterProgressionCustomType effect) {
    // Level 20 is the last of the four milestones summed below, so all of them are reached.
    CharacterProgressionManager::CharactersExperience(hero).SetCurrentLevel(20);
    const float sum = CharacterProgressionManager::SumMilestones(hero, effect, {5, 10, 15, 20});
    // With a sum of zero the formulas in the tests would hold even if the milestone did nothing.
    EXPECT_GT(sum, 0.0f);
    return sum;
}

TEST(HeroMilestones, TheWizardStrikesAtBothEndsOfADashAndNowhereElse) {
    HeroArena game(CharacterType::Wizard);
    Master(CharacterType::Wizard, WizardDashExplosion);
    PlayerDash& dash = *game.Hero().PlayerDash;
    // Offsets are taken from where the hero stands before the dash. One dummy is a unit behind the
    // start, one a unit beside the landing point, and the last is level with the middle of the
    // path but 3 units off it.
    Enemy& atStart = game.AddDummy({-1.0f, 0.0f});
    Enemy& atEnd = game.AddDummy({dash.DashDistance, 1.0f});
    Enemy& beyond = game.AddDummy({dash.DashDistance / 2.0f, -3.0f});

    dash.DashStart();
    EXPECT_FALSE(atStart.EnemyHealth->IsFullHealth());
    // No time has run since the dash began, so only the strike at the start can have landed.
    EXPECT_TRUE(atEnd.EnemyHealth->IsFullHealth());
    game.Run(0.5f);
    EXPECT_FALSE(atEnd.EnemyHealth->IsFullHealth());
    EXPECT_TRUE(beyond.EnemyHealth->IsFullHealth());
}

TEST(HeroMilestones, TheAssassinsSpeedRaisesHitsAndMultipliesWithTheOtherBonuses) {
    HeroArena game(CharacterType::Assassin);
    const float rate = Master(CharacterType::Assassin, AssassinIncreaseWeaponDamageOnMovementSpeed);
    // Triggered by hand after Master has raised the level, and before any damage is resolved.
    Events::PlayerUpdateMovementSpeed::Trigger();
    // The bonus is flat damage. With a speed of 5 and a rate of 40 it would be 2, and with a risk
    // of 20 the hit below would be (100 + 2) * 1.2 * 1.5 = 183.6.
    const float bonus = game.Hero().PlayerMovement->WalkSpeed / 100.0f * rate;
    const float risk = game.Grant(PowerupType::RiskyPlay);
    OtherBuffStats::Set(OtherBuffStatType::BonusDamageToLightEnemy, 50.0f);
    Enemy& enemy = game.AddDummy();
    // The 50 percent bonus set above counts against light enemies, so the factor of 1.5 depends on
    // this class.
    ASSERT_EQ(enemy.EnemyStatsSo->ClassType, EnemyClassType::Light);

    const auto resolve = [&](Node* dealer) {
        return DamageManager::GetDamageStats(TargetType::Enemy, dealer, &enemy.GetNode(), {.DealerInitialDamage = 100})
            .FinalDamage;
    };
    EXPECT_FLOAT_EQ(resolve(&game.Hero().GetNode()), (100.0f + bonus) * (1.0f + risk / 100.0f) * 1.5f);
    // Without a dealer none of the bonuses apply, not even the one tied to the target's class.
    EXPECT_FLOAT_EQ(resolve(nullptr), 100.0f);
}

TEST(HeroMilestones, ThePyromancersBurnsGrowBeforeTheRunsOwnBonus) {
    HeroArena game(CharacterType::Pyromancer);
    const float bonus = Master(CharacterType::Pyromancer, PyromancerWeaponExtraBurnDamage);
    // This stat is a fraction, so 0.25 multiplies by 1.25, whereas the light enemy bonus in the
    // test before is a percentage.
    OtherBuffStats::Set(OtherBuffStatType::DamageOvertimeDamage, 0.25f);
    Enemy& enemy = game.AddDummy();
    enemy.GetMyStatusEffect().AddDamageOvertimeStatusEffect(1.0f, nullptr, 10.0f, 1.0f, 0.0f, TargetType::Enemy);
    game.Run(1.5f);
    // One tick fits into the burn's single second. A milestone bonus of 50 would make it (10 + 5)
    // * 1.25 = 18.75 and leave 81.25 health.
    EXPECT_FLOAT_EQ(enemy.EnemyHealth->CurrentHealth, 100.0f - (10.0f + bonus / 10.0f) * 1.25f);
}

TEST(HeroMilestones, TheWitchGainsMoreStacksFromEachHit) {
    HeroArena game(CharacterType::Witch);
    const float extra = Master(CharacterType::Witch, WitchWeaponAttackAddStack);
    // The hero is the target here: the counter grows when the Witch is hit, by 1 plus the rounded
    // milestone.
    game.Hit(game.AddDummy(), game.Hero(), 1.0f);
    EXPECT_EQ(DungeonRealtimeData::WitchDamageCounter(), 1 + Engine::RoundToInt(extra));
}

} // namespace
} // namespace MyScript
