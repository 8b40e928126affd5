/*
 * Checks what all weapons have in common: how they choose and change targets, cool down, and clean
 * up after themselves when put away or when the game is reset. The tests follow a weapon through
 * its states with RunTo, interfere at a chosen moment, such as a death, a new wall or a disarm,
 * and then look at its state, its position and the recorded hits. Weapons are pooled, so one that
 * is wielded again can be the object a test put away earlier.
 */
#include "game/characters/MyStatusEffect.h"
#include "game/characters/enemy/EnemyInteraction.h"
#include "game/core/Events.h"
#include "game/core/GetManager.h"
#include "game/items/ItemManager.h"
#include "game/items/projectiles/ProjectileManager.h"
#include "game/items/weapons/WeaponArena.h"
#include "game/items/weapons/ranged/ChainLightningProjectile.h"
#include "game/items/weapons/ranged/LumarethBeamStatic.h"

namespace MyScript {
namespace {

using enum WeaponState;
using testing::IsEmpty;

// Four melee weapons, then three ranged ones. The expected damages of the favour test follow this
// order.
constexpr ItemName Kinds[] = {ItemName::Sword,          ItemName::Axe,      ItemName::Hammer,       ItemName::Dagger,
                              ItemName::ProjectileBook, ItemName::BeamBook, ItemName::LightningBook};

TEST(Weapon, EveryHeroHitsOnceAnAttackWithEveryWeapon) {
    for (const CharacterType hero : Engine::Members<CharacterType>()) {
        if (hero == CharacterType::None) continue;
        WeaponArena arena(hero);
        Dummy& target = arena.AddTarget({-3.0f, 1.0f});
        for (const ItemBaseStatsSo* item : ItemManager::Catalogue()) {
            if (!item->IsWeapon()) continue;
            const Weapon& weapon = arena.Wield(item->ItemEnumName);
            arena.Attack(weapon);
            EXPECT_EQ(target.Hits.size(), 1u) << Engine::NameOf(hero) << " with " << Engine::NameOf(item->ItemEnumName);
            // The attack has to give the weapon back to its circling round the hero.
            EXPECT_TRUE(weapon.CanRotateAroundPlayer);
            target.Hits.clear();
            arena.Disarm();
        }
    }
}

TEST(Weapon, CoolsDownFromTheEndOfAnAttackAndNeverAttacksWithoutSpeed) {
    WeaponArena arena;
    const Dummy& target = arena.AddTarget({3.0f, 0.0f});
    WeaponStatsSO& sword = arena.Define(ItemName::Sword);
    for (const float speed : {0.0f, -1.0f}) {
        sword.WeaponStats[WeaponStatType::AttackSpeed] = {speed};
        arena.Wield(sword);
    }
    arena.Run(5.0f);
    EXPECT_THAT(target.Hits, IsEmpty());

    // Two attacks a second make a cooldown of half a second, or 30 steps: after 29 it is still
    // cooling down, and the next step makes it ready.
    sword.WeaponStats[WeaponStatType::AttackSpeed] = {2.0f};
    const Weapon& weapon = arena.Wield(sword);
    arena.RunTo(weapon, Attacking);
    arena.RunTo(weapon, Cooldown);
    arena.Step(29);
    EXPECT_EQ(weapon.CurrentState, Cooldown);
    arena.Step();
    EXPECT_EQ(weapon.CurrentState, Ready);
}

TEST(Weapon, PrefersTheFocusWhileItIsInRangeAndInSight) {
    const struct {
        Vec2 focus;
        // The first is chosen although the other enemy is nearer. The second is 8 away, beyond the
        // range of 6, and the third is in range but behind the wall.
        bool isChosen;
    } cases[] = {{{-4.5f, 0.0f}, true}, {{-8.0f, 0.0f}, false}, {{0.0f, -4.5f}, false}};
    for (const auto& [position, isChosen] : cases) {
        WeaponArena arena;
        arena.AddWall({0.0f, -3.0f}, {4.0f, 1.0f});
        const Dummy& near = arena.AddTarget({2.0f, 0.0f});
        const Dummy& focus = arena.AddTarget(position);
        Events::WeaponOnFocusNewTarget::Trigger(focus.Self.EnemyInteraction);
        const Weapon& weapon = arena.Wield(ItemName::Dagger);
        arena.RunTo(weapon, MovingToTarget);
        EXPECT_EQ(weapon.CurrentTarget.Get(), isChosen ? &focus.Body() : &near.Body()) << position.X;
    }
}

TEST(Weapon, OnlyItsPresentTargetsDeathInFlightTurnsItAway) {
    WeaponArena arena;
    const Dummy& dropped = arena.AddTarget({3.0f, 0.0f});
    const Dummy& second = arena.AddTarget({-5.0f, 0.0f});
    const Weapon& weapon = arena.Wield(ItemName::Sword);
    arena.RunTo(weapon, InitiateAttack);
    // The wall cuts off the target chosen at first, so the sword switches to the second before it
    // sets out. From then on the death of the dropped one must not concern it.
    arena.AddWall({2.0f, 0.0f}, {0.5f, 4.0f});
    second.Body().SetPosition(WeaponArena::Middle + Vec2{-3.0f, 0.0f});
    arena.RunTo(weapon, MovingToTarget);
    dropped.Self.EnemyHealth->Kill();
    EXPECT_EQ(weapon.CurrentTarget.Get(), &second.Body());

    // With nobody else to turn to, it still swings where it was going.
    const Vec2 spot = second.Body().Position();
    second.Self.EnemyHealth->Kill();
    // No step lies between the death and this check, so the weapon has to react to the death
    // itself.
    EXPECT_EQ(weapon.CurrentState, LookingForTarget);
    arena.RunTo(weapon, Attacking);
    // The hero walks off during the swing, and the sword must stay at the spot and not be carried
    // along.
    arena.MoveHero({0.0f, 3.0f});
    arena.Step();
    EXPECT_LT(Engine::Distance(weapon.GetNode().Position(), spot), 0.01f);
}

TEST(Weapon, ABookWhoseTargetDiesAsItCastsTakesAnother) {
    WeaponArena arena;
    const Dummy& first = arena.AddTarget({2.0f, 0.0f});
    const Dummy& second = arena.AddTarget({-4.8f, 0.0f});
    const Weapon& weapon = arena.Wield(ItemName::ProjectileBook);
    // The book is already casting when its target dies, so the attack under way has to pass to the
    // second one and not be lost.
    arena.RunTo(weapon, MovingToTarget);
    first.Self.EnemyHealth->Kill();
    arena.Run(0.9f);
    EXPECT_THAT(second.Hits, Are({100}));
    EXPECT_EQ(weapon.CurrentState, Cooldown);
}

TEST(Weapon, ADeadHeroDoesNotAttack) {
    WeaponArena arena;
    const Dummy& target = arena.AddTarget({3.0f, 0.0f});
    // Waits until the sword could strike, so that the hero's death is the only thing that holds it
    // back.
    arena.RunTo(arena.Wield(ItemName::Sword), Ready);
    arena.Hero().GetMyCharacterHealth().Kill();
    arena.Run(1.0f);
    EXPECT_THAT(target.Hits, IsEmpty());
}

TEST(Weapon, AFavourRaisesOneSortAndLowersTheOtherButNoBeam) {
    WeaponArena arena;
    const Dummy& target = arena.AddTarget({3.0f, 0.0f});
    arena.GrantWith(PowerupType::MeleeFavor, {20, 10});
    for (const ItemName kind : Kinds) {
        arena.Attack(arena.Wield(kind));
        arena.Disarm();
    }
    // Melee gains 20 percent and the projectile and lightning books lose 10, while the beam stays
    // at 100.
    EXPECT_THAT(target.Hits, Are({120, 120, 120, 120, 90, 100, 90}));
}

TEST(Weapon, EveryKindKnocksBackAndLeavesItsEffects) {
    for (const ItemName kind : Kinds) {
        WeaponArena arena;
        const Dummy& target = arena.AddTarget({3.0f, 0.0f});
        WeaponStatsSO& weapon = arena.Define(kind);
        weapon.WeaponSpecialStats[WeaponSpecialStatType::KnockBackForce] = {5.0f};
        // The slow lasts 5 seconds, so it is still there when Attack returns.
        weapon.StatusEffectStats.SlowAttackSpeed = {{.Duration = 5.0f}, 100.0f, 30.0f};
        arena.Attack(arena.Wield(weapon));
        EXPECT_GT(target.Body().Position().X, WeaponArena::Middle.X + 3.1f) << Engine::NameOf(kind);
        EXPECT_EQ(target.Self.GetMyStatusEffect().SlowAttackSpeedPercentage(), 30.0f) << Engine::NameOf(kind);
    }
}

TEST(Weapon, PutAwayAtAnyMomentOfAnAttackItComesBackClean) {
    WeaponArena arena;
    Dummy& target = arena.AddTarget({3.0f, 0.0f});
    // 84 rounds, some of them with a hit before the weapon is put away, could use up the usual
    // 10,000 health.
    target.Self.EnemyHealth->SetMaximumHealth(1e6f, true);
    // Makes each sword swing a full circle, but with nothing extra, so 100 holds for every kind.
    arena.GrantWith(PowerupType::GreaterSword, {1, 0});
    for (const ItemName kind : Kinds) {
        // Puts the weapon away at 12 moments, from 0 to 44 steps after it sets out.
        for (int frames = 0; frames < 48; frames += 4) {
            const Weapon& weapon = arena.Wield(kind);
            arena.RunTo(weapon, MovingToTarget);
            arena.Step(frames);
            arena.Disarm();
            EXPECT_FALSE(weapon.GetNode().FindInChildren<ChainLightningProjectile>());

            // Getting the same object back is what gives the test its meaning: anything left from
            // the broken attack would show in it.
            ASSERT_EQ(&arena.Wield(kind), &weapon);
            arena.Run(0.5f);
            // Shots sent out before the disarm may still have landed until now, so counting starts
            // here.
            target.Hits.clear();
            EXPECT_EQ(weapon.CurrentState, Cooldown);
            EXPECT_LT(Engine::Distance(weapon.GetNode().Position(), WeaponArena::Middle), 1.5f);
            arena.Attack(weapon);
            EXPECT_THAT(target.Hits, Are({100})) << Engine::NameOf(kind) << " after " << frames;
            arena.Disarm();
        }
    }
}

TEST(Weapon, AResetAtAnyMomentOfAFightLeavesNoShotOrBeam) {
    for (const float seconds : {1.18f, 1.25f, 1.45f}) {
        WeaponArena arena;
        for (const float y : {-1.0f, 1.0f}) arena.AddTarget({4.5f, y});
        for (const ItemName kind : Kinds) arena.Wield(kind);
        arena.Run(seconds);
        // Makes sure a beam is really out at this moment; otherwise finding none after the reset
        // would prove nothing.
        ASSERT_THAT(GetManager::GetEffectContainer().ChildRefs<LumarethBeamStatic>(), testing::SizeIs(1));

        Events::GameManagerResetGame::Trigger();
        EXPECT_THAT(ProjectileManager::ActiveProjectiles(), IsEmpty());
        EXPECT_THAT(GetManager::GetEffectContainer().ChildRefs<LumarethBeamStatic>(), IsEmpty());
        // Gives anything the reset fight left pending the time to run.
        arena.Run(1.0f);
    }
}

} // namespace
} // namespace MyScript
