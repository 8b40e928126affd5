/*
 * Shoots at the enemy's current target; when there is none, nothing is fired and the cast is not
 * counted.
 */
#include "game/characters/enemy/abilities/EnemyAbilityProjectile.h"

#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyStrike.h"

namespace MyScript {

void EnemyAbilityProjectile::HandleUsingAbility() {
    Node* target = _enemy.Target();
    if (!target) return;
    ++CastTimes;
    EnemyStrike::Shoot(_enemy, *target, _stats.ProjectileStatsSo, _stats.DamageMultiplier);
}

} // namespace MyScript
