/*
 * Checks how timed effects on a character tick, stack, expire and get cleared. Effects are put on
 * a dummy through its MyStatusEffect, time is run, and the results are read from health, walk
 * speed, condition and the visuals left in the effect containers. The expected numbers rely on the
 * dummy's 100 health and on nothing else hurting it.
 */
#include "engine/scene/Time.h"
#include "game/characters/HeroArena.h"
#include "game/characters/MyCharacterHealth.h"
#include "game/characters/MyCharacterMovement.h"
#include "game/characters/MyStatusEffect.h"

namespace MyScript {
namespace {

// Sums the children over all effect types, so zero means that no effect has left a visual behind.
std::size_t CountVisuals(const MyStatusEffect& host) {
    std::size_t count = 0;
    for (const auto& [type, container] : host.EffectContainers) count += container->Children().size();
    return count;
}

TEST(StatusEffects, DamageOverTimeTicksOnceAnIntervalAndNeverWhilePaused) {
    HeroArena game;
    Enemy& steady = game.AddDummy();
    Enemy& ceaseless = game.AddDummy({-2.0f, 0.0f});
    // Five seconds at one tick of 10 a second take 50 health.
    steady.GetMyStatusEffect().AddDamageOvertimeStatusEffect(5.0f, nullptr, 10.0f, 1.0f, 0.0f, TargetType::Enemy);
    // An interval of zero ticks once a frame. Half a second must cost 30 health at 1 a tick, which
    // is 60 ticks a second.
    ceaseless.GetMyStatusEffect().AddDamageOvertimeStatusEffect(0.5f, nullptr, 1.0f, 0.0f, 0.0f, TargetType::Enemy);

    Engine::Time::SetScale(0.0f);
    // With time scaled to zero, not even the effect that ticks every frame may do damage.
    game.Run(1.0f);
    EXPECT_EQ(ceaseless.GetMyCharacterHealth().CurrentHealth, 100.0f);

    Engine::Time::SetScale(1.0f);
    game.Run(5.0f);
    EXPECT_EQ(steady.GetMyCharacterHealth().CurrentHealth, 50.0f);
    EXPECT_EQ(ceaseless.GetMyCharacterHealth().CurrentHealth, 70.0f);
    EXPECT_TRUE(steady.GetMyStatusEffect().DamageOvertimeStatusEffects.empty());
}

TEST(StatusEffects, ATickThatKillsEndsTheOthersThere) {
    HeroArena game;
    Enemy& enemy = game.AddDummy();
    MyStatusEffect& host = enemy.GetMyStatusEffect();
    int hits = 0;
    enemy.IDamageable->OnTakeDamage.Connect(enemy, [&] { ++hits; });
    // The first tick of 60 leaves 40 health and the second kills, so the third effect must not
    // land its hit.
    for (int i = 0; i < 3; ++i) host.AddDamageOvertimeStatusEffect(2.0f, nullptr, 60.0f, 0.1f, 0.0f, TargetType::Enemy);

    game.Run(0.3f);
    // Added to a dead character, the stun must not leave a visual either.
    host.AddStunStatusEffect(1.0f, nullptr);
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(CountVisuals(host), 0u);
}

TEST(StatusEffects, SlowsAddUpCountOnceAndNeverReverseAWalk) {
    HeroArena game;
    Enemy& enemy = game.AddDummy();
    // A reference, so that each read below sees the speed of that moment.
    const float& speed = enemy.GetMyCharacterMovement().WalkSpeed;
    const float unslowed = speed;
    // Together the slows make 140 percent, which must stop the walk and not turn it round. As they
    // run out one by one, 50, 30 and 0 percent remain, giving the shares 0, 0.5, 0.7 and 1.
    for (const auto& [seconds, percentage] : {std::pair{1.0f, 90.0f}, {2.0f, 20.0f}, {3.0f, 30.0f}})
        enemy.GetMyStatusEffect().AddSlowMovementSpeedStatusEffect(seconds, nullptr, percentage);

    for (const float share : {0.0f, 0.5f, 0.7f, 1.0f}) {
        EXPECT_NEAR(speed, unslowed * share, 1e-4f);
        game.Run(1.0f);
    }
}

TEST(StatusEffects, ACharacterPooledAliveComesBackClean) {
    HeroArena game;
    Enemy& enemy = game.AddDummy();
    const float unslowed = enemy.GetMyCharacterMovement().WalkSpeed;
    StatusEffectStats effects;
    // No time is run after these are added, so none can expire: whatever is gone at the end was
    // cleared by pooling.
    effects.Stun = {{9.0f}, 100.0f};
    effects.SlowMovementSpeed = {{9.0f}, 100.0f, 50.0f};
    effects.SlowAttackSpeed = {{0.0f}, 100.0f, 50.0f};
    effects.Invulnerable = {9.0f};
    enemy.GetMyStatusEffect().AddStatusEffects(effects, nullptr);
    EXPECT_EQ(enemy.Character->Condition(), Engine::CharacterCondition::Stunned);
    EXPECT_EQ(CountVisuals(enemy.GetMyStatusEffect()), 3u);

    Engine::Pool::Despawn(enemy);
    // The pool must hand back the same object, or the checks below would say nothing about
    // leftovers.
    ASSERT_EQ(&game.AddDummy(), &enemy);
    EXPECT_TRUE(enemy.Character->IsNormal());
    EXPECT_TRUE(enemy.GetMyCharacterHealth().CanTakeDamageThisFrame());
    EXPECT_EQ(enemy.GetMyCharacterMovement().WalkSpeed, unslowed);
    EXPECT_EQ(CountVisuals(enemy.GetMyStatusEffect()), 0u);
}

} // namespace
} // namespace MyScript
