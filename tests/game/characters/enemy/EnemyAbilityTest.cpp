/*
 * Checks enemy abilities from the moment they are chosen to what they leave behind. Most tests
 * hand a caster a JSON list of abilities, wait until one is in use, move the hero, and count the
 * hits and hazards that follow. One table of cases runs every kind through the same two tests, for
 * a full use and for a use cut short, and the later tests cover rules of single kinds. Arena
 * positions are relative to its middle, and casters return to a pool, so several checks look at
 * the next life of the same body.
 */
#include "engine/actors/AIBrain.h"
#include "engine/actors/Controller.h"
#include "engine/actors/SpriteFeedback.h"
#include "game/characters/enemy/EnemyArena.h"
#include "game/characters/enemy/EnemyDamage.h"
#include "game/characters/enemy/abilities/CastingCircle.h"
#include "game/characters/enemy/abilities/EnemyAbility.h"
#include "game/core/Events.h"
#include "game/dungeon/rooms/DungeonRoomManager.h"

namespace MyScript {
namespace {

/// A list of one ability, which is used once from any distance.
std::string Once(std::string_view fields) {
    // Doubled braces come out as single ones and the last pair takes the fields, so a summon
    // becomes a list with one object that holds UseRange, CastTimesLimit and the summon's own
    // fields.
    return fmt::format(R"([{{"UseRange": 20, "CastTimesLimit": 1, {}}}])", fields);
}

/// The caster stands at (3, 0) and aims at the hero at (0, 0), who then steps to `Inside` or `Outside`.
struct Case {
    // Also used as the suffix of the test's name, so it must be unique and made of letters and
    // digits.
    const char* Name;
    const char* Fields;
    // Empty for abilities that do no damage themselves. They skip the inside pass.
    std::optional<Vec2> Inside;
    // The two points lie close to either side of the limit. A circle reaches 1 + 0.35 = 1.35, so
    // 1.25 is hit and 1.45 is not. The suicide's points have an X of 3 because its area surrounds
    // the caster.
    Vec2 Outside{0.0f, 5.0f};
};

// Each area reaches 1 unit from its middle, and the hero's body 0.35 from its own.
const Case Cases[] = {
    {"Circle",
     R"("Type": "CircleCast", "Quantity": 1, "Time": 1, "ExplosionStats": {"Radius": 1})",
     Vec2{0, 1.25f},
     {0, 1.45f}},
    {"Jump", R"("Type": "JumpSlam", "DamageRadius": 1)", Vec2{0, 1.25f}, {0, 1.45f}},
    {"Beam",
     R"("Type": "LineCast", "Quantity": 1, "BeamStats": {"BeamDuration": 1, "BeamWidth": 1})",
     Vec2{0, 1.4f},
     {0, 1.65f}},
    {"Charge",
     R"("Type": "LineCast", "Quantity": 1, "ChargeStats": {"ChargeDuration": 1, "ChargeSpeed": 6, "DamageRadius": 1})",
     Vec2{0, 1.25f},
     {0, 1.45f}},
    {"Suicide", R"("Type": "Suicide", "Time": 1.5, "Radius": 1)", Vec2{3, 1.25f}, {3, 1.45f}},
    {"Projectile", R"("Type": "Projectile", "ProjectileStatsSo": "EnemyArrow")", Vec2{}, {0, 2.0f}},
    {"Dash",
     R"("Type": "Dash", "DashStats": {"Distance": 2, "Duration": 0.5, "Cooldown": 0, "GhostingInterval": 0.1, "GhostingTime": 0.1})"},
    {"Fade", R"("Type": "Teleport", "OptionalAnimationDuration": 0.7)"},
    {"Blink", R"("Type": "Teleport", "HasCustomAnimation": true)"},
    {"Summon", R"("Type": "Summon", "Enemy": [])"},
};

// Seconds into a use after which the aim no longer follows the hero, so a step taken now decides
// between hit and miss.
constexpr float PastTheWindUp = 0.45f;

class EveryAbility : public testing::TestWithParam<Case> {};

TEST_P(EveryAbility, HitsOnceInsideItsAreaAndNotOutsideAndHandsControlBack) {
    EnemyArena arena;
    for (const bool isInside : {false, true}) {
        if (isInside && !GetParam().Inside) break;
        const Enemy& enemy = arena.SpawnCaster(Once(GetParam().Fields));
        ASSERT_TRUE(arena.RunUntilInUse(enemy));
        const bool isSuicide = enemy.EnemyAbilityManager->UsingAbility.AbilityType == EnemyAbilityType::Suicide;
        // A suicide keeps its brain running so that it can go on acting, while the other kinds
        // switch theirs off during the use.
        EXPECT_EQ(enemy.Character->Brain->BrainActive, isSuicide);

        arena.Run(PastTheWindUp);
        arena.MoveHero(isInside ? *GetParam().Inside : GetParam().Outside);
        // With false this waits for the use to end.
        ASSERT_TRUE(arena.RunUntilInUse(enemy, false));
        EXPECT_TRUE(enemy.Character->Brain->BrainActive);
        EXPECT_TRUE(enemy.Character->IsOnFoot());
        // A suicide has died of its own ability, while every other caster must be open to damage
        // again.
        EXPECT_EQ(enemy.EnemyHealth->CanTakeDamageThisFrame(), !isSuicide);

        // The extra time would let a lingering area strike twice, which the exact count of hits
        // would show.
        arena.Run(2.0f);
        EXPECT_EQ(arena.Hits, isInside ? 1 : 0);
        EXPECT_EQ(arena.Hazards(), 0);
        arena.Clear();
    }
}

TEST_P(EveryAbility, LeavesNothingWhenItsCasterIsKilledOrPooledMidUse) {
    EnemyArena arena;
    for (const bool isKilled : {true, false}) {
        // The moments range from early in the wind-up to late in the longer abilities.
        for (const float seconds : {0.1f, PastTheWindUp, 1.3f, 1.45f}) {
            Enemy& enemy = arena.SpawnCaster(Once(GetParam().Fields));
            ASSERT_TRUE(arena.RunUntilInUse(enemy));
            arena.Run(seconds);
            // The shorter abilities are over by the later moments and leave nothing to interrupt.
            if (!enemy.EnemyAbilityManager->UsingAbility.IsUsing) {
                arena.Clear();
                continue;
            }

            // A shot that has left is on its own.
            const bool isShot = enemy.EnemyAbilityManager->UsingAbility.AbilityType == EnemyAbilityType::Projectile;
            // The hero steps into the area, so that anything which survives its caster would hit.
            // For a projectile it steps aside instead.
            arena.MoveHero(isShot ? GetParam().Outside : GetParam().Inside.value_or(Vec2{}));
            // Hits from before the interruption do not count.
            arena.Hits = 0;
            if (isKilled) {
                enemy.EnemyHealth->Kill();
            } else {
                Engine::Pool::Despawn(enemy);
                // The same body must come back, now without abilities and far from the hero, so
                // that whatever shows on it stems from its former life.
                ASSERT_EQ(&arena.SpawnCaster("[]", {6.0f, 6.0f}), &enemy);
            }
            const Vec2 position = enemy.GetPosition();
            arena.Run(1.0f);

            SCOPED_TRACE(fmt::format("{} after {} s", isKilled ? "killed" : "pooled", seconds));
            // An unfinished jump, dash or charge would still be moving the body.
            EXPECT_LT(Distance(enemy.GetPosition(), position), 0.01f);
            EXPECT_EQ(arena.Hazards(), 0);
            EXPECT_FALSE(enemy.DetonateFlicker->IsPlaying());
            if (!isKilled) {
                // Only a pooled body lives on. It must be able to think and move, be open to
                // damage, and be neither faded nor drawn away from its position.
                EXPECT_TRUE(enemy.Character->Brain->BrainActive && enemy.Controller->FreeMovement);
                EXPECT_TRUE(enemy.EnemyHealth->CanTakeDamageThisFrame());
                EXPECT_EQ(enemy.MainSprite->Tint.A, 1.0f);
                EXPECT_EQ(enemy.VisualContainer->LocalPosition(), Vec2{});
            }
            // Catches delayed hits that would come later than the first second.
            arena.Run(2.0f);
            EXPECT_EQ(arena.Hits, 0);
            arena.Clear();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryAbility, testing::ValuesIn(Cases),
                         [](const auto& test) { return test.param.Name; });

TEST(EnemyAbility, TheFirstUsableIsTakenWithinItsHealthRangeAndLimit) {
    EnemyArena arena;
    // From 3 units away the first ability is out of range, and the second waits until health is
    // down to 50 percent. That leaves the third, whose cooldown of 100 seconds then makes way for
    // the fourth and its single use.
    Enemy& enemy = arena.SpawnCaster(R"([
        {"Type": "Summon", "Enemy": [], "UseRange": 2},
        {"Type": "Summon", "Enemy": [], "UseRange": 9, "MinimumHpPercentageRequired": 50, "CastTimesLimit": 2},
        {"Type": "Summon", "Enemy": [], "UseRange": 9, "Cooldown": 100},
        {"Type": "Summon", "Enemy": [], "UseRange": 9, "CastTimesLimit": 1}])");
    const auto uses = [&] {
        std::vector<int> counts;
        for (const auto& ability : enemy.EnemyAbilityManager->Abilities) counts.push_back(ability->CastTimes);
        return counts;
    };

    ASSERT_TRUE(arena.RunUntilInUse(enemy) && arena.RunUntilInUse(enemy, false));
    EXPECT_THAT(uses(), testing::ElementsAre(0, 0, 1, 0));
    arena.Run(8.0f);
    EXPECT_THAT(uses(), testing::ElementsAre(0, 0, 1, 1));
    // Half health opens the second ability, which comes before the others in the list and stops at
    // its limit of two.
    enemy.EnemyHealth->SetHealth(enemy.EnemyHealth->MaximumHealth / 2.0f);
    arena.Run(8.0f);
    EXPECT_THAT(uses(), testing::ElementsAre(0, 2, 1, 1));
}

TEST(EnemyAbility, TheTutorialsBossUsesNone) {
    EnemyArena arena(DifficultyType::Tutorial);
    const Enemy& boss = arena.Spawn(EnemyNameType::SkeletonBoss, {5.0f, 0.0f});
    EXPECT_FALSE(arena.RunUntilInUse(boss));
    // The boss did fight, so the missing abilities are not due to an idle enemy.
    EXPECT_GT(arena.Hits, 0);
}

TEST(EnemyAbility, OnDeathActsWaitForDeathOutliveTheBodyAndStopAtAReset) {
    constexpr auto Acts = R"([{"Type": "CircleCast", "UseOnDeath": true, "IsSelfCast": true, "Quantity": 3, "Time": 0,
                               "TimeDelayBetweenCasts": 1, "ExplosionStats": {"Radius": 2}}])";
    for (const bool isReset : {false, true}) {
        EnemyArena arena;
        // Close enough to strike the hero with its body, which gives the one hit before death. The
        // ability itself must not have started by then.
        const Enemy& enemy = arena.SpawnCaster(Acts, {1.1f, 0.0f});
        enemy.EnemyDamage->CurrentState = EnemyDamage::State::Cooldown;
        ASSERT_TRUE(arena.RunUntil([&] { return arena.Hits == 1; }));
        EXPECT_EQ(arena.Hazards(), 0);

        enemy.EnemyHealth->Kill();
        // The casts come at about 0, 1 and 2 seconds after death, so two have landed by now and
        // the count is 3.
        arena.Run(1.6f);
        // The body is already in its next life, far from the hero, while the last cast is pending.
        // Without a reset it must still land as the fourth hit.
        ASSERT_EQ(&arena.SpawnCaster("[]", {9.0f, 9.0f}), &enemy);
        if (isReset) Events::DungeonOnResetRoom::Trigger(&arena.Room());
        arena.Run(1.0f);
        EXPECT_EQ(arena.Hits, isReset ? 3 : 4);
    }
}

TEST(EnemyAbility, ATelegraphKilledTwiceNeverFiresAndSparesItsNextLife) {
    EnemyArena arena;
    int fired = 0;
    CastingCircle& first = CastingCircle::Place({}, 1.0f, 0.3f, [&] { ++fired; });
    first.Kill();
    // Runs past the 0.3 seconds after which the circle would have fired.
    arena.Run(0.4f);
    first.Kill();
    arena.Run(0.2f);
    EXPECT_EQ(fired, 0);

    // The same circle comes from the pool. Neither earlier kill may silence it, so it fires once,
    // after its own full second.
    ASSERT_EQ(&CastingCircle::Place({}, 1.0f, 1.0f, [&] { ++fired; }), &first);
    arena.Run(1.1f);
    EXPECT_EQ(fired, 1);
}

TEST(EnemyAbility, AWallStopsABeamAndEndsAChargeSoThatTheNextLineComesEarly) {
    EnemyArena arena;
    // The wall spans X from -2.5 to -1.5, across the line from the caster through the middle.
    arena.AddWall({-2.0f, 0.0f}, {1.0f, 6.0f});
    const Enemy& beamer = arena.SpawnCaster(
        Once(R"("Type": "LineCast", "Quantity": 1, "BeamStats": {"BeamDuration": 1, "BeamWidth": 0.5})"));
    ASSERT_TRUE(arena.RunUntilInUse(beamer));
    arena.Run(PastTheWindUp);
    // Behind the wall but still in line with the beam.
    arena.MoveHero({-4.0f, 0.0f});
    arena.Run(3.0f);
    EXPECT_EQ(arena.Hits, 0);
    arena.Clear();

    const Enemy& charger = arena.SpawnCaster(Once(R"("Type": "LineCast", "Quantity": 2, "TimeDelayBetweenCasts": 1,
        "ChargeStats": {"ChargeDuration": 5, "ChargeSpeed": 10, "DamageRadius": 0.5})"));
    ASSERT_TRUE(arena.RunUntilInUse(charger));
    arena.Run(PastTheWindUp);
    // Off the first line, so that only a second one, aimed anew, can hit.
    arena.MoveHero({3.0f, 4.0f});
    arena.Run(1.7f);
    // The charge covers the 4 units to the wall in about 0.4 seconds and stops with the body's
    // edge near -1.5. Had it lasted its full 5 seconds, the second line could not come within the
    // time allowed below.
    EXPECT_NEAR(charger.GetPosition().X - arena.Middle.X, -1.1f, 0.15f);
    EXPECT_TRUE(arena.RunUntil([&] { return arena.Hits == 1; }, 1.5f));
}

TEST(EnemyAbility, EachJumpAimsAnewAndOneWithoutATargetEndsTheUse) {
    EnemyArena arena;
    const Enemy& enemy = arena.SpawnCaster(
        Once(R"("Type": "JumpSlam", "DamageRadius": 1, "NumberOfJumps": 5, "TimeDelayBetweenJumps": 0.5)"));
    ASSERT_TRUE(arena.RunUntil([&] { return arena.Hits == 1; }));
    // Far from the first landing, so the second hit proves a new aim.
    arena.MoveHero({-5.0f, 2.0f});
    ASSERT_TRUE(arena.RunUntil([&] { return arena.Hits == 2; }, 2.0f));

    enemy.Character->Brain->Target = nullptr;
    // Longer than the half second between jumps, so the next jump comes due, finds no target and
    // ends the use with jumps to spare.
    arena.Run(0.6f);
    EXPECT_FALSE(enemy.EnemyAbilityManager->UsingAbility.IsUsing);
}

TEST(EnemyAbility, ATeleportIsUntouchableUntilItArrivesAtItsSpawnPoint) {
    EnemyArena arena;
    Enemy& enemy =
        arena.SpawnCaster(Once(R"("Type": "Teleport", "HasCustomAnimation": true, "TeleportationType": "FarPlayer")"));
    ASSERT_TRUE(arena.RunUntilInUse(enemy));
    EXPECT_EQ(arena.Hit(arena.Hero(), enemy, 1.0f).ValueType, DamageValueType::Blocked);

    ASSERT_TRUE(arena.RunUntil([&] { return Distance(enemy.GetPosition(), arena.Middle + arena.FarPoint) < 0.01f; }));
    // The use is not over yet, so it is the arrival and not the end of the ability that makes the
    // caster vulnerable again.
    EXPECT_TRUE(enemy.EnemyAbilityManager->UsingAbility.IsUsing);
    EXPECT_EQ(arena.Hit(arena.Hero(), enemy, 1.0f).ValueType, DamageValueType::Normal);
}

TEST(EnemyAbility, SummonsJoinTheRoomWithTheirOwnStrengthAndPayNothing) {
    EnemyArena arena;
    const Enemy& enemy = arena.SpawnCaster(Once(R"("Type": "Summon",
        "Enemy": [{"Enemy": "Zombie", "Quantity": 2, "SpawnType": "NearPlayer", "StatsMultiplier": 0.5}])"));
    ASSERT_TRUE(arena.RunUntilInUse(enemy) && arena.RunUntilInUse(enemy, false));

    // The caster and its two zombies.
    ASSERT_EQ(arena.Room().RemainingEnemies.size(), 3u);
    // Summons are added behind the caster, so the last entry is one of them.
    const Enemy& zombie = *arena.Room().RemainingEnemies.back();
    EXPECT_LT(Distance(zombie.GetPosition(), arena.Middle + arena.NearPoint), 0.5f);
    EXPECT_FLOAT_EQ(zombie.EnemyHealth->MaximumHealth, zombie.EnemyStatsSo->CharacterBaseStats.MaximumHealth / 2.0f);
    EXPECT_FALSE(zombie.ShouldGiveReward);
}

TEST(EnemyAbility, SplitsHoldTheWaveOpenStayOnTheirSideOfWallsAndComeToAnEnd) {
    EnemyArena arena;
    // The mushroom stands 0.8 units from the wall's middle, so children that spread out could end
    // up beyond it.
    arena.AddWall({6.0f, 0.0f}, {0.2f, 20.0f});
    arena.Room().Cleared = false;
    arena.Spawn(EnemyNameType::HugeMushroom, {5.2f, 0.0f}, {.ShouldGiveReward = false});

    // Killing the first generation leaves 2, killing those leaves 4, and the last generation
    // leaves none.
    for (const int children : {2, 4, 0}) {
        EXPECT_FALSE(arena.Room().Cleared);
        // Walks a copy, because deaths and splits change the list of active enemies.
        for (const auto& parent : std::vector(EnemyManager::ActiveEnemies())) parent->EnemyHealth->Kill();
        EXPECT_EQ(arena.LivingEnemies(), children);
        // Gives the children time to land and become targetable. After the last generation the
        // room is empty and this loop checks nothing.
        arena.Run(1.1f);
        for (const auto& child : arena.Room().RemainingEnemies) {
            EXPECT_LT(child->GetPosition().X, arena.Middle.X + 6.0f);
            EXPECT_TRUE(child->EnemyHealth->CanTarget() && child->Character->IsNormal());
        }
    }
    EXPECT_TRUE(arena.Room().Cleared);
}

TEST(EnemyAbility, OnHellEveryoneDashesAndBurstsAtDeathButOnlyThen) {
    EnemyArena arena(DifficultyType::Hell);
    const Enemy& enemy = arena.Spawn(EnemyNameType::SkeletonSword, {4.0f, 0.0f}, {.ShouldGiveReward = false});
    ASSERT_TRUE(arena.RunUntilInUse(enemy));
    EXPECT_EQ(enemy.EnemyAbilityManager->UsingAbility.AbilityType, EnemyAbilityType::Dash);
    arena.Run(5.0f);
    // Five seconds of fighting and dashing must not set off the burst, which belongs to death.
    ASSERT_FALSE(enemy.EnemyHealth->IsDead());

    arena.Hits = 0;
    enemy.EnemyHealth->Kill();
    // No time runs after the kill, so the burst must land at once.
    EXPECT_EQ(arena.Hits, 1);
}

} // namespace
} // namespace MyScript
