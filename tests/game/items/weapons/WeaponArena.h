#pragma once

#include <list>

#include <gmock/gmock.h>

#include "game/characters/enemy/EnemyArena.h"
#include "game/items/weapons/Weapon.h"

namespace MyScript {

/// An enemy that stands still, has 10,000 health and no armour, and remembers its hits.
struct Dummy {
    Enemy& Self;
    std::vector<float> Hits;

    Node& Body() const { return Self.GetNode(); }
};

/// The definitions have to outlive the game.
struct TestWeapons {
    std::list<WeaponStatsSO> Definitions;
    std::list<Dummy> Dummies;
};

/// Open ground with an unarmed hero.
class WeaponArena : private TestWeapons, public EnemyArena {
public:
    explicit WeaponArena(CharacterType hero = CharacterType::Lyra);

    /// A copy of a real weapon that deals 100 once a second within 6 units, and does nothing else.
    WeaponStatsSO& Define(ItemName name);
    Weapon& Wield(const WeaponStatsSO& definition);
    Weapon& Wield(ItemName name) { return Wield(Define(name)); }
    static void Disarm();

    Dummy& AddTarget(Vec2 position, EnemyNameType kind = EnemyNameType::SkeletonSword);

    void RunTo(const Weapon& weapon, WeaponState state);
    /// Through one whole attack, and until what it sent out has arrived.
    void Attack(const Weapon& weapon);

    static void GrantWith(PowerupType powerup, std::initializer_list<float> values);
    /// Raises the hero to a lasting level, and gives that level this effect.
    static void ReachLevel(int level, CharacterProgressionCustomType effect, std::vector<float> values);
};

/// Matches the final damage of each hit, in order.
inline auto Are(const std::vector<float>& damages) {
    return testing::Pointwise(testing::FloatNear(0.01f), damages);
}

} // namespace MyScript
