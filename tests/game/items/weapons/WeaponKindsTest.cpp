/*
 * Checks what sets each kind of weapon apart, together with its powerup and the hero who has a
 * version of his own. The tests share one shape: place dummies, set the powerup or level, wield,
 * attack, then compare the hits each dummy recorded. Powerups and levels are set before the weapon
 * they concern is wielded. Several tests move a dummy in the middle of an attack, after the weapon
 * has chosen its target, to put it in the path without its being chosen.
 */
#include "game/characters/MyStatusEffect.h"
#include "game/items/projectiles/ProjectileManager.h"
#include "game/items/weapons/WeaponArena.h"
#include "game/stats/registries/BuffRegistry.h"

namespace MyScript {
namespace {

using enum CharacterProgressionCustomType;
using enum WeaponSpecialStatType;
using testing::IsEmpty;

constexpr EnemyNameType Boss = EnemyNameType::SkeletonBoss;

TEST(SwordWeapon, OnlyTheFullCircleReachesBehindAndHitsHarder) {
    for (const float chance : {0.0f, 1.0f}) {
        WeaponArena arena;
        const Dummy& target = arena.AddTarget({4.0f, 0.0f});
        // Beyond the range of 6 at first, so the sword picks the other one. Once the swing has
        // begun it is moved to the sword's far side, where only the full circle reaches.
        const Dummy& behind = arena.AddTarget({9.0f, 0.0f});
        arena.GrantWith(PowerupType::GreaterSword, {chance, 50});
        const Weapon& sword = arena.Wield(ItemName::Sword);
        arena.RunTo(sword, WeaponState::Attacking);
        behind.Body().SetPosition(target.Body().Position() - sword.GetNode().Up() * 1.75f);
        arena.Attack(sword);
        EXPECT_THAT(target.Hits, Are({100 + 50 * chance}));
        EXPECT_EQ(behind.Hits.size(), chance > 0.0f ? 1u : 0u);
        // The 50 extra belongs to that one swing and must not stay in the weapon's own damage.
        EXPECT_FLOAT_EQ(sword.GetInitialDamage(), 100.0f);
    }
}

TEST(SwordWeapon, OnlyTheKnightsOwnSwordIgnoresArmour) {
    WeaponArena arena(CharacterType::Knight);
    const Dummy& target = arena.AddTarget({3.0f, 0.0f});
    target.Self.EnemyHealth->Armor = 100.0f;
    const auto strike = [&](ItemName sword) {
        arena.Attack(arena.Wield(sword));
        arena.Disarm();
        return target.Hits.back();
    };
    // Struck before the level is reached, as the measure of what armour takes off. Afterwards the
    // plain sword must still deal exactly this, while the knight's own deals the full 100.
    const float armoured = strike(ItemName::KnightWeapon);
    arena.ReachLevel(10, KnightWeaponIgnoreArmor, {100});
    EXPECT_LT(armoured, 90.0f);
    EXPECT_FLOAT_EQ(strike(ItemName::Sword), armoured);
    EXPECT_FLOAT_EQ(strike(ItemName::KnightWeapon), 100.0f);
}

TEST(AxeWeapon, OnlyACriticalHitBleeds) {
    const struct {
        float criticalChance, duration;
        std::vector<float> hits;
    } cases[] = {{0, 3, {100}}, {100, 3, {100, 50, 50, 50}}, {100, 0, {100}}};
    for (const auto& [criticalChance, duration, hits] : cases) {
        WeaponArena arena;
        const Dummy& target = arena.AddTarget({3.0f, 0.0f});
        arena.GrantWith(PowerupType::GreaterAxe, {150, duration});
        WeaponStatsSO& axe = arena.Define(ItemName::Axe);
        axe.WeaponStats[WeaponStatType::CriticalChance] = {criticalChance};
        arena.Attack(arena.Wield(axe));
        // Without the axe no second attack can mix with the bleeding, and 4 seconds are enough for
        // all 3 of its hits.
        arena.Disarm();
        arena.Run(4.0f);
        EXPECT_THAT(target.Hits, Are(hits));
    }
}

TEST(AxeWeapon, TheBarbarianAddsAShareOfMaximumHealthThatBossesResist) {
    // The shares of both levels add up: 2 + 3 = 5 percent of 10,000 health is 500. So do the
    // boss's resistances, 60 + 15 = 75 percent, which leaves 125.
    for (const auto& [kind, extra] : {std::pair{EnemyNameType::SkeletonSword, 500.0f}, {Boss, 125.0f}}) {
        WeaponArena arena(CharacterType::Barbarian);
        arena.ReachLevel(5, BarbarianWeaponDealtMaxHP, {2, 60});
        arena.ReachLevel(20, BarbarianWeaponDealtMaxHP, {3, 15});
        const Dummy& target = arena.AddTarget({3.0f, 0.0f}, kind);
        arena.Attack(arena.Wield(ItemName::Axe));
        EXPECT_THAT(target.Hits, Are({100, extra}));
    }
}

TEST(DaggerWeapon, StacksUpToItsCapAndHalvesThemForANewTarget) {
    // The number of stacks is most / perStack, with a half going to the even number: 25 / 10
    // allows 2 and 35 / 10 allows 4. A new target starts from half of them, so 4 stacks become 2
    // and the hit deals 120. A perStack of zero must leave the damage alone.
    const struct {
        float perStack, most;
        std::vector<float> hits;
        float onNewTarget;
    } cases[] = {{10, 25, {100, 110, 120, 120, 120, 120}, 110},
                 {10, 35, {100, 110, 120, 130, 140, 140}, 120},
                 {0, 35, {100, 100, 100, 100, 100, 100}, 100}};
    for (const auto& [perStack, most, hits, onNewTarget] : cases) {
        WeaponArena arena;
        const Dummy& first = arena.AddTarget({2.0f, 0.0f});
        const Dummy& second = arena.AddTarget({-4.8f, 0.0f});
        arena.GrantWith(PowerupType::GreaterDagger, {perStack, most});
        const Weapon& dagger = arena.Wield(ItemName::Dagger);
        for (int i = 0; i < 6; ++i) arena.Attack(dagger);
        EXPECT_THAT(first.Hits, Are(hits));
        first.Self.EnemyHealth->Kill();
        arena.Attack(dagger);
        EXPECT_THAT(second.Hits, Are({onNewTarget}));
    }
}

TEST(DaggerWeapon, TheAssassinsOwnRepeatsAShareOfEachHit) {
    WeaponArena arena(CharacterType::Assassin);
    arena.ReachLevel(5, AssassinWeaponDealtTrueDamage, {30});
    const Dummy& target = arena.AddTarget({3.0f, 0.0f});
    target.Self.EnemyHealth->Armor = 100.0f;
    for (const ItemName dagger : {ItemName::Dagger, ItemName::AssassinWeapon}) {
        arena.Attack(arena.Wield(dagger));
        arena.Disarm();
    }
    const float hit = target.Hits.at(0);
    // The plain dagger hits once and the assassin's own twice. The repeat is 30 percent of the
    // damage left after armour, and armour does not lessen it again.
    EXPECT_THAT(target.Hits, Are({hit, hit, 0.3f * hit}));
}

TEST(HammerWeapon, BlastsItsInnerHalfTwiceAndSparesWhatItFliesPast) {
    WeaponArena arena;
    const Dummy& inner = arena.AddTarget({5.0f, 0.0f});
    // It lies 1.8 from the point of impact, inside the radius of 2 but outside the inner half of
    // 1, so it takes the blast but not the extra 40.
    const Dummy& outer = arena.AddTarget({6.8f, 0.0f});
    const Dummy& passed = arena.AddTarget({0.0f, 9.0f});
    arena.GrantWith(PowerupType::GreaterHammer, {40});
    WeaponStatsSO& definition = arena.Define(ItemName::Hammer);
    definition.WeaponSpecialStats[HammerExplosionRadius] = {2.0f};
    const Weapon& hammer = arena.Wield(definition);
    arena.RunTo(hammer, WeaponState::MovingToTarget);
    // Put on the hammer's path, 30 percent of the way to its target, once the hammer is in flight.
    passed.Body().SetPosition(Engine::Lerp(hammer.GetNode().Position(), inner.Body().Position(), 0.3f));
    arena.Attack(hammer);
    EXPECT_THAT(inner.Hits, Are({40, 100}));
    EXPECT_THAT(outer.Hits, Are({100}));
    EXPECT_THAT(passed.Hits, IsEmpty());
}

TEST(HammerWeapon, TheDwarfsSlowsAddUpAndBossesResistTheLatestShare) {
    // Slows from different levels add up, 20 + 10 = 30 for movement, but the resistance does not:
    // the 50 of level 20 replaces the 90 of level 10, so a boss keeps half, 15 and 20.
    for (const auto& [kind, share] : {std::pair{EnemyNameType::SkeletonSword, 1.0f}, {Boss, 0.5f}}) {
        WeaponArena arena(CharacterType::Dwarf);
        arena.ReachLevel(10, DwarfWeaponMSSlow, {20, 2, 90});
        arena.ReachLevel(10, DwarfWeaponASSlow, {40, 2, 50});
        arena.ReachLevel(20, DwarfWeaponMSSlow, {10, 2, 50});
        const MyStatusEffect& effects = arena.AddTarget({3.0f, 0.0f}, kind).Self.GetMyStatusEffect();
        arena.Attack(arena.Wield(ItemName::DwarfWeapon));
        EXPECT_FLOAT_EQ(effects.SlowMovementSpeedPercentage(), 30.0f * share);
        EXPECT_FLOAT_EQ(effects.SlowAttackSpeedPercentage(), 40.0f * share);
    }
}

TEST(BeamWeapon, PiercesAsFarAsTheWallAndIsSizedAfreshAtEachShot) {
    WeaponArena arena;
    const Dummy& target = arena.AddTarget({3.0f, 0.0f});
    // These three start out of range, so the first shot goes for the target. They are moved into
    // place once the book is on its way.
    const Dummy& inLine = arena.AddTarget({0.0f, 10.0f});
    const Dummy& beside = arena.AddTarget({0.0f, 12.0f});
    const Dummy& hidden = arena.AddTarget({0.0f, 14.0f});
    arena.AddWall({5.5f, 0.0f}, {0.4f, 12.0f});
    arena.GrantWith(PowerupType::GreaterBeamBook, {25});

    // The one beside stands 1 off the line: a beam 0.5 wide reaches 0.25 to each side and misses
    // it, one 3 wide reaches 1.5 and hits it. A book that kept its first size would miss it twice.
    for (const float width : {0.5f, 3.0f}) {
        WeaponStatsSO& definition = arena.Define(ItemName::BeamBook);
        definition.WeaponSpecialStats = {{BeamBookWidth, {width}}, {BeamBookLength, {10.0f}}};
        const Weapon& book = arena.Wield(definition);
        arena.RunTo(book, WeaponState::MovingToTarget);
        const Vec2 at = target.Body().Position();
        const Vec2 along = Engine::Direction(book.GetNode().Position(), at);
        inLine.Body().SetPosition(at + along * 1.2f);
        beside.Body().SetPosition(at + along * 0.5f + along.Perpendicular());
        // Within the beam's length of 10 but behind the wall, so only the wall can spare it.
        hidden.Body().SetPosition(at + along * 5.0f);
        arena.Attack(book);
        arena.Disarm();
    }
    // Both shots add to the same lists, so they are compared after the loop. Each shot deals 100
    // and then the powerup's 25.
    EXPECT_THAT(inLine.Hits, Are({100, 25, 100, 25}));
    EXPECT_THAT(beside.Hits, Are({100, 25}));
    EXPECT_THAT(hidden.Hits, IsEmpty());
}

TEST(BeamWeapon, TheElfsExtraBeamsAllSeekTheFurthestEnemy) {
    WeaponArena arena(CharacterType::Elf);
    // Each level's 1.9 is cut to 1 before they are added, giving 2 extra beams; adding first would
    // give 3. The damage shares add up to 10 + 20 = 30.
    arena.ReachLevel(10, ElfWeaponAdditionalBeam, {1.9f, 10});
    arena.ReachLevel(20, ElfWeaponAdditionalBeam, {1.9f, 20});
    const Dummy& near = arena.AddTarget({2.0f, 0.0f});
    const Dummy& far = arena.AddTarget({-4.8f, 0.0f});
    arena.Attack(arena.Wield(ItemName::ElfWeapon));
    EXPECT_THAT(near.Hits, Are({100}));
    EXPECT_THAT(far.Hits, Are({30, 30}));
}

// Each jump reaches 2.5 units and costs 20 percent of the damage. The definition belongs to the
// arena and must not be used after it.
const WeaponStatsSO& DefineLightning(WeaponArena& arena, float targets) {
    WeaponStatsSO& book = arena.Define(ItemName::LightningBook);
    book.WeaponSpecialStats = {{LightningBookTarget, {targets}},
                               {LightningBookRangePerTarget, {2.5f}},
                               {LightningBookDamageReduction, {20.0f}}};
    return book;
}

TEST(ChainLightningWeapon, StrikesEachEnemyOnceAndLessHardUntilItRunsOut) {
    // Even 0 targets leaves the first strike. A half goes to the even number, so 2.5 strikes 2 and
    // 3.5 strikes 4. With 9 allowed the chain still ends after 5, because the last gap, from 11 to
    // 15, is wider than a jump.
    const struct {
        float targets;
        std::vector<float> hits;
    } cases[] = {{0.0f, {100}}, {2.5f, {100, 80}}, {3.5f, {100, 80, 64, 51.2f}}, {9.0f, {100, 80, 64, 51.2f, 40.96f}}};
    for (const auto& [targets, expected] : cases) {
        WeaponArena arena;
        std::vector<const Dummy*> row;
        for (const float x : {3.0f, 5.0f, 7.0f, 9.0f, 11.0f, 15.0f}) row.push_back(&arena.AddTarget({x, 0.0f}));
        arena.Attack(arena.Wield(DefineLightning(arena, targets)));

        // The row is ordered by distance, so joining the lists gives the strikes in the order of
        // the chain, and a second strike on one dummy would show as an extra entry.
        std::vector<float> hits;
        for (const Dummy* dummy : row) hits.insert(hits.end(), dummy->Hits.begin(), dummy->Hits.end());
        EXPECT_THAT(hits, Are(expected)) << targets;
    }
}

TEST(ChainLightningWeapon, ASideBoltMeetsItsOwnTargetsArmour) {
    WeaponArena arena;
    const Dummy& first = arena.AddTarget({4.0f, 0.0f});
    const Dummy& second = arena.AddTarget({6.0f, 0.0f});
    second.Self.EnemyHealth->Armor = 100.0f;
    arena.GrantWith(PowerupType::GreaterLightningBook, {1, 50});
    arena.Attack(arena.Wield(DefineLightning(arena, 2.0f)));
    // The side bolt's 50 arrives whole, because the first target has no armour, although the
    // second has 100. The second takes the chain's 80, less what its armour holds back.
    EXPECT_THAT(first.Hits, Are({100, 50}));
    EXPECT_THAT(second.Hits, testing::ElementsAre(testing::Lt(80.0f)));
}

TEST(ProjectileWeapon, AVolleyGainsTheRunsAndThePyromancersShotsAndOneChaser) {
    // The pyromancer's levels add 1.5 + 2.5 = 4 shots to his own book only, which makes 8 out of
    // 4. Both counts include the run's buff and the chaser.
    for (const auto& [book, count] : {std::pair{ItemName::ProjectileBook, 4u}, {ItemName::PyromancerWeapon, 8u}}) {
        WeaponArena arena(CharacterType::Pyromancer);
        arena.ReachLevel(10, PyromancerWeaponProjectileCount, {1.5f});
        arena.ReachLevel(20, PyromancerWeaponProjectileCount, {2.5f});
        WeaponSpecialBuffStats::Set(ProjectileBookProjectileCount, 2.5f);
        arena.GrantWith(PowerupType::GreaterProjectileBook, {45});
        const Dummy& target = arena.AddTarget({4.5f, 0.0f});
        arena.Wield(book);
        ASSERT_TRUE(arena.RunUntil([] { return !ProjectileManager::ActiveProjectiles().empty(); }));
        EXPECT_EQ(ProjectileManager::ActiveProjectiles().size(), count);
        // Leaves just this volley in the air, so a single hit of 45 means a single chaser.
        arena.Disarm();
        arena.Run(3.0f);
        EXPECT_THAT(target.Hits, testing::Contains(45.0f).Times(1));
    }
}

TEST(ProjectileWeapon, TheWizardsShotLearnsToBounceAndThenToPierce) {
    WeaponArena arena(CharacterType::Wizard);
    Dummy& target = arena.AddTarget({3.0f, 0.0f});
    arena.AddWall({5.0f, 0.0f}, {1.0f, 20.0f});
    const auto hits = [&] {
        Weapon& book = arena.Wield(ItemName::WizardWeapon);
        arena.RunTo(book, WeaponState::MovingToTarget);
        // Level with the target, the shot meets the wall squarely and comes back along the same
        // line.
        book.GetNode().SetPosition(WeaponArena::Middle);
        arena.Attack(book);
        arena.Disarm();
        // Empties the list for the next call, which is why the target is not held as const.
        return std::exchange(target.Hits, {}).size();
    };
    arena.ReachLevel(5, WizardProjectileBounce, {1});
    EXPECT_EQ(hits(), 1u);
    arena.ReachLevel(20, WizardProjectilePierce, {1});
    // With a bounce alone the shot ends at the target. Once it can pierce it goes on to the wall
    // behind, bounces and hits the target again on its way back.
    EXPECT_EQ(hits(), 2u);
}

} // namespace
} // namespace MyScript
