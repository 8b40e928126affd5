/*
 * Plays out fights between single enemies and the hero and checks movement, scaling, health,
 * rewards, focus and the timing of attacks. Each test makes an arena, changes the stats of a kind
 * where exact numbers matter, spawns, and then runs the game until a state or a hit is reached.
 * Stats are changed before the spawn that should use them. Tests with several cases in one arena
 * either clear it between them or build on what the last case left.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/characters/MyStatusEffect.h"
#include "game/characters/enemy/EnemyArena.h"
#include "game/characters/enemy/EnemyDamage.h"
#include "game/characters/enemy/EnemyHealthBar.h"
#include "game/characters/enemy/EnemyInteraction.h"
#include "game/characters/enemy/EnemyMovement.h"
#include "game/characters/enemy/abilities/EnemyAbility.h"
#include "game/characters/player/PlayerWeaponManager.h"
#include "game/core/Events.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/dungeon/modes/DifficultyManager.h"

namespace MyScript {
namespace {

using enum EnemyNameType;
using AttackState = EnemyDamage::State;

// Gives the manager's own entry and not a copy, so a change reaches later spawns. An arena must
// exist first, since it brings the game up.
EnemyStatsSO& Kind(EnemyNameType name) {
    return EnemyManager::Instance().EnemyStatsSos.At(name);
}

float Bronze() {
    return CurrencyManager::GetCurrency(CurrencyType::Bronze);
}

// Gives false if the state does not come in time, so callers assert on it before they rely on the
// moment.
bool RunUntilAttackIs(EnemyArena& arena, const Enemy& enemy, AttackState state) {
    return arena.RunUntil([&] { return enemy.EnemyDamage->CurrentState == state; });
}

TEST(Enemy, EveryKindGetsRoundAWallAndHurtsTheHero) {
    EnemyArena arena;
    // The wall spans 2 to 3 across and -2.5 to 2.5 along, right between the enemy at 5 and the
    // hero at 0, so the straight way is closed.
    arena.AddWall({2.5f, 0.0f}, {1.0f, 5.0f});
    for (const EnemyNameType name : Engine::Members<EnemyNameType>()) {
        const Enemy& enemy = arena.Spawn(name, {5.0f, 0.0f}, {.ShouldGiveReward = false});
        // Kinds with a range type lose their abilities, so that none of these can account for the
        // hit.
        if (Kind(name).RangeType != EnemyRangeType::None) enemy.EnemyAbilityManager->Abilities.clear();
        EXPECT_TRUE(arena.RunUntil([&] { return arena.Hits > 0; }, 15.0f)) << Engine::NameOf(name);
        arena.Clear();
    }
}

TEST(Enemy, WalksStraightOverTheDeadButRoundTheirNextLife) {
    EnemyArena arena;
    const auto swerveRound = [&](bool isDead) {
        Enemy& other = arena.AddDummy({3.0f, 0.0f});
        const Enemy& walker = arena.Spawn(SkeletonSword, {5.0f, 0.0f}, {.ShouldGiveReward = false});
        EXPECT_TRUE(arena.RunUntil([&] { return walker.EnemyMovement->Movement() != Vec2{}; }));
        // The other one dies only after the walker has set out, so a path begun round a living
        // enemy has to straighten.
        if (isDead) other.EnemyHealth->Kill();
        float swerve = 0.0f;
        EXPECT_TRUE(arena.RunUntil([&] {
            // Records the widest distance from the straight line before testing the end, so the
            // last position counts too.
            swerve = std::max(swerve, std::abs(walker.GetPosition().Y - arena.Middle.Y));
            return walker.GetPosition().X < arena.Middle.X + 2.0f;
        }));
        arena.Clear();
        return swerve;
    };
    // The dead case goes first. The second dummy may then be the pooled one that died, and it has
    // to be in the way again.
    EXPECT_LT(swerveRound(true), 0.2f);
    EXPECT_GT(swerveRound(false), 0.6f);
}

TEST(Enemy, ScalesWithTheDifficultyAndBossesTakeTheirOwnShare) {
    EnemyArena arena(DifficultyType::Hard);
    DifficultyStats& hard = DifficultyManager::Instance().StatsSo.DifficultyStatsList.At(DifficultyType::Hard);
    // These are percentages on top of the base, so 50 makes a growth of 1.5. A boss takes its
    // multiplier of 2 instead for health, armor and damage, but shares the 1.5 for both speeds.
    hard.Health = hard.Armor = hard.Damage = hard.AttackSpeed = hard.MovementSpeed = 50.0f;
    hard.BossStatsMultiplier = 2.0f;

    const struct {
        EnemyNameType name;
        float growth;
    } cases[] = {{SkeletonSword, 1.5f}, {SkeletonBoss, 2.0f}};
    for (const auto& [name, growth] : cases) {
        Kind(name).CharacterBaseStats = {.MaximumHealth = 100.0f, .MovementSpeed = 2.0f, .Armor = 10.0f};
        Kind(name).EnemyBaseStats = {.Damage = 10.0f, .AttackSpeed = 1.0f, .AttackRange = 2.0f};
        const Enemy& enemy = arena.Spawn(name, {5.0f, 0.0f}, {.StatsMultiplier = 0.5f});

        // The spawn multiplier of 0.5 applies to health alone: 100 becomes 50, then 75 for the
        // sword skeleton and 100 for the boss. Armor and damage grow from their full 10.
        EXPECT_FLOAT_EQ(enemy.EnemyHealth->CurrentHealth, 50.0f * growth);
        EXPECT_FLOAT_EQ(enemy.EnemyHealth->Armor, 10.0f * growth);
        EXPECT_FLOAT_EQ(enemy.EnemyDamage->DamageStats.Damage, 10.0f * growth);
        EXPECT_FLOAT_EQ(enemy.EnemyDamage->DamageStats.AttackSpeed, 1.5f);
        EXPECT_FLOAT_EQ(enemy.EnemyMovement->WalkSpeed, 3.0f);
        EXPECT_EQ(enemy.EnemyHealthBar->IsShown(), name != SkeletonBoss);

        enemy.GetMyStatusEffect().AddSlowMovementSpeedStatusEffect(1.0f, nullptr, 30.0f);
        // The slow is taken from the bonus and not from the result: 2 * (1 + 0.5 - 0.3) = 2.4,
        // where 3 * 0.7 would give 2.1.
        EXPECT_FLOAT_EQ(enemy.EnemyMovement->WalkSpeed, 2.4f);
    }
}

TEST(Enemy, ALowerHealthStatKeepsItsWoundsAndItsMultiplierButNeverKillsIt) {
    EnemyArena arena;
    Kind(SkeletonSword).CharacterBaseStats.MaximumHealth = 200.0f;
    Enemy& enemy = arena.Spawn(SkeletonSword, {5.0f, 0.0f}, {.StatsMultiplier = 0.5f});
    // The maximum is 200 * 0.5 = 100, and this leaves 60, a wound of 40.
    arena.Hit(arena.Hero(), enemy, 40.0f);

    // A base of 160 gives a maximum of 80, less the wound of 40. A base of 40 gives 20, less than
    // the wound, so health stops at 1. A base of 0 still leaves a maximum of 1.
    const struct { float base, health, maximum; } cases[] = {{160, 40, 80}, {40, 1, 20}, {0, 1, 1}};
    for (const auto& [base, health, maximum] : cases) {
        Kind(SkeletonSword).CharacterBaseStats.MaximumHealth = base;
        Events::StatsOnEnemyHealthChanged::Trigger(0.0f);
        EXPECT_FLOAT_EQ(enemy.EnemyHealth->CurrentHealth, health);
        EXPECT_FLOAT_EQ(enemy.EnemyHealth->MaximumHealth, maximum);
    }
    // The floor of 1 guards only against the stat change, so an ordinary blow still kills.
    arena.Hit(arena.Hero(), enemy, 1.0f);
    EXPECT_TRUE(enemy.EnemyHealth->IsDead());
}

TEST(Enemy, PaysOnceWithTheFirstBountyOnTheFirstKillAndReturnsToThePool) {
    EnemyArena arena;
    // A fixed amount makes the payment exact, and without experience the kills cannot bring a
    // level-up into the middle of it.
    Kind(SkeletonSword).CurrencyRewardsStats.Rewards[0].IsRandom = false;
    Kind(SkeletonSword).CurrencyRewardsStats.Rewards[0].Amount = 10;
    Kind(SkeletonSword).ExperienceRewardsStats = {};
    const float bounty = arena.Grant(PowerupType::FirstBounty);

    // The order matters: the first kill uses up the bounty, the second pays the plain 10, and the
    // third was spawned without a reward.
    const struct {
        bool givesReward;
        float bronze;
    } cases[] = {{true, 10.0f * bounty}, {true, 10.0f}, {false, 0.0f}};
    for (const auto& [givesReward, bronze] : cases) {
        const float before = Bronze();
        const Enemy& enemy = arena.Spawn(SkeletonSword, {5.0f, 0.0f}, {.ShouldGiveReward = givesReward});
        enemy.EnemyHealth->Kill();
        // Killing the dead again must pay nothing.
        enemy.EnemyHealth->Kill();
        EXPECT_FLOAT_EQ(Bronze() - before, bronze);
    }
    // Waits instead of calling Clear, which would pool the enemies itself and hide whether they
    // return on their own.
    arena.Run(2.0f);
    EXPECT_TRUE(EnemyManager::ActiveEnemies().empty());
}

TEST(Enemy, AResetAtAnyMomentOfAFightKillsNobodyAndLeavesNothing) {
    // Each moment gets a new arena, and the different lengths catch attacks and abilities at
    // different stages.
    for (const float seconds : {0.2f, 1.6f, 2.7f, 4.4f}) {
        EnemyArena arena(DifficultyType::Hell);
        float angle = 0.0f;
        for (const EnemyNameType name : Engine::Members<EnemyNameType>())
            arena.Spawn(name, Vec2::FromAngle(angle += 11.0f) * 6.0f, {.ShouldGiveReward = false});
        arena.Run(seconds);
        // Adds one that is dying at the reset. It is killed before the counter is connected, so
        // its own death is not counted.
        arena.Spawn(Zombie, {2.0f, 0.0f}, {.ShouldGiveReward = false}).EnemyHealth->Kill();

        int deaths = 0;
        for (const auto& enemy : EnemyManager::ActiveEnemies())
            enemy->EnemyHealth->OnDeath.Connect(*enemy, [&] { ++deaths; });
        Events::GameManagerResetGame::Trigger();
        // Blows from before the reset were fair, so only later ones count.
        arena.Hits = 0;
        arena.Run(3.0f);

        EXPECT_EQ(deaths, 0);
        EXPECT_EQ(arena.Hits, 0);
        EXPECT_EQ(arena.Hazards(), 0);
        EXPECT_TRUE(EnemyManager::ActiveEnemies().empty());
    }
}

TEST(Enemy, KeepsItsFocusOutlineUntilItDiesOrIsPooled) {
    EnemyArena arena;
    for (const bool dies : {true, false}) {
        const Enemy& enemy = arena.SpawnCaster("[]");
        arena.Run(0.5f);
        enemy.EnemyInteraction->Interact(arena.Hero().GetNode());
        // A second interaction with the same enemy must keep the focus and not switch it off.
        enemy.EnemyInteraction->Interact(arena.Hero().GetNode());
        arena.Run(0.5f);
        EXPECT_EQ(PlayerWeaponManager::CurrentFocusTarget(), enemy.EnemyInteraction);
        EXPECT_GT(enemy.MainSprite->Outline.A, 0.0f);

        dies ? enemy.EnemyHealth->Kill() : Engine::Pool::Despawn(enemy.GetNode());
        // Checked without running a frame, so focus and outline have to go at once, whether by
        // death or by pooling.
        EXPECT_EQ(PlayerWeaponManager::CurrentFocusTarget(), nullptr);
        EXPECT_EQ(enemy.MainSprite->Outline.A, 0.0f);
    }
}

TEST(EnemyAttack, AMeleeBlowMissesWhoStepsAwayDuringTheWindUp) {
    EnemyArena arena;
    const Enemy& enemy = arena.Spawn(SkeletonSword, {1.1f, 0.0f});
    enemy.EnemyMovement->MovementForbidden = true;
    ASSERT_TRUE(RunUntilAttackIs(arena, enemy, AttackState::Attacking));

    // The enemy may not walk, so this leaves a gap of 3.1 that it cannot close before the blow
    // falls.
    arena.MoveHero({-2.0f, 0.0f});
    arena.Run(Kind(SkeletonSword).Body.WindUp + 0.05f);
    EXPECT_EQ(arena.Hits, 0);
    // A miss leads straight back to Ready, so it costs no cooldown.
    EXPECT_EQ(enemy.EnemyDamage->CurrentState, AttackState::Ready);
}

TEST(EnemyAttack, IsReadyAgainAfterOneOverItsSlowedSpeed) {
    EnemyArena arena;
    Kind(SkeletonSword).EnemyBaseStats.AttackSpeed = 2.0f;
    // At 60 frames a second, a speed of 2 means half a second or 30 frames. A slow of 50 halves it
    // to 1, which takes 60.
    const struct {
        float slow;
        int frames;
    } cases[] = {{0.0f, 30}, {50.0f, 60}};
    for (const auto& [slow, frames] : cases) {
        const Enemy& enemy = arena.Spawn(SkeletonSword, {1.1f, 0.0f});
        enemy.GetMyStatusEffect().AddSlowAttackSpeedStatusEffect(60.0f, nullptr, slow);
        ASSERT_TRUE(arena.RunUntil([&] { return arena.Hits == 1; }));
        arena.Step(frames - 1);
        EXPECT_EQ(enemy.EnemyDamage->CurrentState, AttackState::Cooldown);
        arena.Step();
        // Only the end of the cooldown is certain here, since the enemy may already have begun its
        // next attack.
        EXPECT_NE(enemy.EnemyDamage->CurrentState, AttackState::Cooldown);
        arena.Clear();
    }
}

TEST(EnemyAttack, AStunBreaksItOffButGivesNoAttackToAKindWithout) {
    EnemyArena arena;
    const Enemy& caster = arena.Spawn(SkeletonMage, {14.0f, 14.0f});
    caster.GetMyStatusEffect().AddStunStatusEffect(5.0f, nullptr);
    // A kind whose attack is inactive must stay so, and not be put in a state from which it would
    // strike.
    EXPECT_EQ(caster.EnemyDamage->CurrentState, AttackState::Inactive);

    const Enemy& enemy = arena.Spawn(SkeletonSword, {1.1f, 0.0f});
    ASSERT_TRUE(RunUntilAttackIs(arena, enemy, AttackState::Attacking));
    enemy.GetMyStatusEffect().AddStunStatusEffect(1.0f, nullptr);
    arena.Run(1.0f);
    EXPECT_EQ(arena.Hits, 0);
    // The broken attack is not lost for good: once the stun is over, a new one has to land within
    // a second.
    EXPECT_TRUE(arena.RunUntil([&] { return arena.Hits == 1; }, 1.0f));
}

} // namespace
} // namespace MyScript
