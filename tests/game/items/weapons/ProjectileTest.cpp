/*
 * Fires projectiles directly through ProjectileManager, without a weapon, and checks where they
 * head, what they hit and when they vanish. Volley says what to fire and FromHero from where and
 * at whom; CreateProjectile launches it, the arena moves time on, and Headings reads the angles of
 * whatever is still in the air. The list of live projectiles is shared static state, so volleys
 * that are judged apart have to be cleared or run out in between.
 */
#include "engine/physics/Collider.h"
#include "game/core/Layers.h"
#include "game/dungeon/rooms/DungeonRoomManager.h"
#include "game/items/projectiles/ProjectileManager.h"
#include "game/items/weapons/WeaponArena.h"

namespace MyScript {
namespace {

using enum ProjectileType;
using testing::IsEmpty;

// Bound to the function and not to its result, so each Flying() call asks for the projectiles in
// the air at that moment.
const auto& Flying = ProjectileManager::ActiveProjectiles;

ProjectileStatsSo Volley(ProjectileType type, int count = 1, float speed = 7.0f) {
    return {.BaseStats = {type, count, speed},
            .VisualStats = {.VisualSo = Symbol("Arcane")},
            .OptionalStats = {.ProjectileOffsetDegree = 10.0f}};
}

Shot FromHero(const Dummy* target = nullptr) {
    return {.Strike = {TargetType::Enemy, WeaponArena::Hero().GetNode()},
            .Position = WeaponArena::Middle,
            .Input = {.DealerInitialDamage = 10.0f},
            .Target = target ? &target->Body() : nullptr};
}

std::vector<float> Headings() {
    std::vector<float> degrees;
    for (const Projectile* projectile : Flying()) degrees.push_back(projectile->GetNode().Up().Angle());
    return degrees;
}

TEST(Projectile, VolleysFanOutAboutTheirAim) {
    WeaponArena arena;
    const Shot shot = FromHero(&arena.AddTarget({4.0f, 4.0f}));
    const auto fired = [] {
        const auto headings = Headings();
        ProjectileManager::RemoveAllProjectiles();
        return headings;
    };
    // The shots alternate outwards about the aim of 45 in steps of 10: +10, -10, +20, -20. Spread
    // ignores that step and divides the circle, 360 / 4 = 90 apart. A sub-volley leaves out the
    // middle shot, and a negative count fires nothing.
    ProjectileManager::CreateProjectile(Volley(TargetOnce, 5), shot);
    EXPECT_THAT(fired(), Are({45, 55, 35, 65, 25}));
    ProjectileManager::CreateProjectile(Volley(Spread, 4), shot);
    EXPECT_THAT(fired(), Are({45, 135, -135, -45}));
    ProjectileManager::CreateSubProjectile(Volley(TargetOnce, 3), shot);
    EXPECT_THAT(fired(), Are({55, 35, 65}));
    ProjectileManager::CreateProjectile(Volley(TargetOnce, -1), shot);
    EXPECT_THAT(fired(), IsEmpty());

    ProjectileManager::CreateProjectile(Volley(RandomDirection, 2), FromHero(), {1.0f, 0.0f});
    const auto scattered = Headings();
    arena.Run(0.3f);
    EXPECT_THAT(Headings(), Are(scattered));
    EXPECT_NE(scattered[0], scattered[1]);
}

TEST(Projectile, PiercesAsManyAsItMayAtAnySpeed) {
    // A shot hits one enemy more than it may pierce: with 2 pierces the enemies at 2, 3 and 4 are
    // each hit once and the one at 5 is spared. The fast case must count the same although it
    // crosses the row in far fewer steps.
    for (const auto& [pierces, speed] : {std::pair{0, 7.0f}, {2, 7.0f}, {2, 200.0f}}) {
        WeaponArena arena;
        std::vector<const Dummy*> row;
        for (const float x : {2.0f, 3.0f, 4.0f, 5.0f}) row.push_back(&arena.AddTarget({x, 0.0f}));
        ProjectileStatsSo stats = Volley(TargetOnce, 1, speed);
        stats.PierceTimes = pierces;
        ProjectileManager::CreateProjectile(stats, FromHero(row[0]));
        arena.Run(1.0f);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(row[i]->Hits.size(), i <= pierces ? 1u : 0u) << i << " at " << speed;
        EXPECT_THAT(Flying(), IsEmpty());
        EXPECT_EQ(arena.Hits, 0);
    }
}

TEST(Projectile, BouncesOffWallsAtAnySpeedAndFliesOverHoles) {
    for (const float speed : {7.0f, 150.0f}) {
        WeaponArena arena;
        for (const float x : {-5.0f, 5.0f}) arena.AddWall({x, 0.0f}, {1.0f, 40.0f});
        // At 30 degrees the shot is about 1.15 up when it is 2 across, so its path leads through
        // this trigger on the obstacle layer.
        arena.Room().GetNode().Build("Hole", [](Node& hole) {
            hole.Layer = Layers::Obstacle;
            hole.SetPosition(WeaponArena::Middle + Vec2{2.0f, 1.0f});
            hole.Add<Engine::BoxCollider>(Vec2{1.0f, 2.0f}, Engine::Collider::Trigger);
        });
        ProjectileStatsSo stats = Volley(TargetOnce, 1, speed);
        stats.BounceTimes = 1;
        ProjectileManager::CreateProjectile(stats, FromHero(), Vec2::FromAngle(30.0f));
        // Also stops when the shot is lost, so Headings()[0] is not read from an empty list. A
        // wall that stands upright mirrors 30 degrees to 180 - 30 = 150.
        ASSERT_TRUE(arena.RunUntil([] { return Flying().empty() || Headings()[0] > 31.0f; }));
        ASSERT_THAT(Headings(), Are({150}));
        // The wall's near face is at 4.5, so turning beyond 4 rules out a bounce off the hole at
        // 2.
        EXPECT_GT(Flying()[0]->GetNode().Position().X, WeaponArena::Middle.X + 4.0f);
        EXPECT_TRUE(arena.RunUntil([] { return Flying().empty(); }, 2.0f));

        // A shot that starts at the centre of a wall has to end there, not bounce or leave through
        // the far side.
        Shot buried = FromHero();
        buried.Position.X += 5.0f;
        ProjectileManager::CreateProjectile(Volley(TargetOnce), buried, {1.0f, 0.0f});
        arena.Step(2);
        EXPECT_THAT(Flying(), IsEmpty());
    }
}

TEST(Projectile, AChaserWaitsTurnsAtItsRateAndGivesUpOnTheDead) {
    WeaponArena arena;
    const Dummy& target = arena.AddTarget({0.0f, 10.0f});
    ProjectileManager::CreateProjectile(Volley(Chase), FromHero(&target), {1.0f, 0.0f});
    arena.Step(14);
    EXPECT_THAT(Headings(), Are({0}));
    // The target was straight up at launch, so 45 degrees is a turn still in progress. Killing the
    // target now freezes the heading halfway.
    arena.Step(30);
    EXPECT_THAT(Headings(), Are({45}));
    target.Self.EnemyHealth->Kill();
    arena.Run(1.0f);
    EXPECT_THAT(Headings(), Are({45}));
    arena.Run(3.3f);
    EXPECT_THAT(Flying(), IsEmpty());
}

TEST(Projectile, ADelayedAimTurnsOnceAndNeverInTheNextFlight) {
    WeaponArena arena;
    const Dummy& target = arena.AddTarget({0.0f, 10.0f});
    ProjectileManager::CreateProjectile(Volley(RandomDirectionDelayTargetOnce), FromHero(&target));
    arena.Run(0.3f);
    const Node& shot = Flying().at(0)->GetNode();
    // The shot already flies along this line, so the angle from its present position equals the
    // one it turned to.
    const float aim = (target.Body().Position() - shot.Position()).Angle();
    target.Body().SetPosition(WeaponArena::Middle + Vec2{9.0f, 0.0f});
    arena.Run(0.3f);
    EXPECT_THAT(Headings(), Are({aim}));

    // This shot is removed before its delayed turn. The target now lies to the right, so a turn
    // left pending would pull the next volley away from 90 and 100.
    ProjectileManager::CreateProjectile(Volley(RandomDirectionDelayTargetOnce), FromHero(&target));
    ProjectileManager::RemoveAllProjectiles();
    ProjectileManager::CreateProjectile(Volley(TargetOnce, 2), FromHero(&target), {0.0f, 1.0f});
    arena.Run(0.5f);
    EXPECT_THAT(Headings(), Are({90, 100}));
}

TEST(Projectile, OnlyABosssDeathClearsTheAirEvenInTheMiddleOfAHit) {
    // The first shot is spent on the kill. Three others plus the one fired by the handler make 4;
    // a boss's death clears those three and leaves just the handler's, which the unfinished hit
    // must not remove.
    for (const auto& [kind, left] : {std::pair{EnemyNameType::SkeletonSword, 4u}, {EnemyNameType::SkeletonBoss, 1u}}) {
        WeaponArena arena;
        const Dummy& target = arena.AddTarget({3.0f, 0.0f}, kind);
        target.Self.EnemyHealth->SetMaximumHealth(1.0f, true);
        ProjectileManager::CreateProjectile(Volley(TargetOnce), FromHero(&target));
        ProjectileManager::CreateProjectile(Volley(TargetOnce, 3), FromHero(), {-1.0f, 0.0f});
        // After a boss, this one is the very projectile that killed it.
        target.Self.EnemyHealth->OnTakeDamage.Connect(target.Self, [] {
            ProjectileManager::CreateProjectile(Volley(TargetOnce), FromHero(), {0.0f, 1.0f});
        });
        ASSERT_TRUE(arena.RunUntil([&] { return target.Self.EnemyHealth->IsDead(); }));
        EXPECT_EQ(Flying().size(), left);
    }
}

} // namespace
} // namespace MyScript
