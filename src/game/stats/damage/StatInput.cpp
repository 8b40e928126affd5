/*
 * Gathers the numbers of a hit in two halves: the factories fill in the dealer's, and Against adds
 * the defender's.
 */
#include "game/stats/damage/StatInput.h"

#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerHealth.h"
#include "game/core/GetManager.h"
#include "game/items/ItemStats.h"

namespace MyScript {

StatInput StatInput::Against(const IDamageable& target) const {
    // Works on a copy, so one carried input can be matched with several targets in turn.
    StatInput input = *this;
    input.TargetCharacterStats = target.GetCharacterStats();
    return input;
}

StatInput StatInput::FromPlayerWeapon(const ItemStats& weapon, const IDamageable& target, float damage) {
    return FromProjectileWeapon(weapon, damage).Against(target);
}

StatInput StatInput::FromProjectileWeapon(const ItemStats& weapon, float damage) {
    // With the default of 0 the weapon's own stat counts, while 7.5 replaces it. A hit of exactly
    // 0 therefore cannot be asked for here.
    return {.DealerInitialDamage = damage != 0.0f ? damage : weapon.GetWeaponStat(WeaponStatType::Damage),
            .DealerCriticalChance = weapon.GetWeaponStat(WeaponStatType::CriticalChance),
            .DealerCriticalDamage = weapon.GetWeaponStat(WeaponStatType::CriticalDamage),
            .DealerLifeSteal = weapon.GetWeaponStat(WeaponStatType::LifeSteal)};
}

StatInput StatInput::FromEnemy(const EnemyBaseStats& attack, float damage) {
    const StatInput input{.DealerInitialDamage = damage != 0.0f ? damage : attack.Damage,
                          .DealerCriticalChance = attack.CriticalChance,
                          .DealerCriticalDamage = attack.CriticalDamage};
    // Needs a living Player object, since the pointer is followed unchecked. Life steal stays 0
    // for enemies.
    return input.Against(*GetManager::Player()->PlayerHealth);
}

} // namespace MyScript
