#pragma once

#include "game/config/Forward.h"

namespace MyScript {

struct EnemyBaseStats;

/// The numbers of a hit before it is resolved. Effects and traps write theirs out, and a projectile carries the
/// dealer's half until it knows whom it has struck:
///
///     StatInput{.DealerInitialDamage = 12}.Against(target)
///
/// In the factories, a `damage` other than 0 stands in for the weapon's or the enemy's own.
struct StatInput {
    float DealerInitialDamage = 0.0f;
    float DealerCriticalChance = 0.0f;

    /// The percentage that a critical hit adds.
    float DealerCriticalDamage = 0.0f;
    float DealerLifeSteal = 0.0f;
    CharacterStatTable TargetCharacterStats;

    /// The same dealer's numbers, with this defender's stats as they are now.
    [[nodiscard]] StatInput Against(const IDamageable& target) const;

    static StatInput FromPlayerWeapon(const ItemStats& weapon, const IDamageable& target, float damage = 0.0f);
    static StatInput FromProjectileWeapon(const ItemStats& weapon, float damage = 0.0f);

    /// Holds the hero's stats, whatever the attack goes on to strike. `attack` is the enemy's live record.
    static StatInput FromEnemy(const EnemyBaseStats& attack, float damage = 0.0f);
};

} // namespace MyScript
