/*
 * Hands each new bolt the strike, the damage and the first target as they stand at the shot; the
 * bolt then runs by itself until it ends or the weapon is disabled.
 */
#include "game/items/weapons/ranged/ChainLightningWeapon.h"

#include "game/items/weapons/WeaponTemplates.h"
#include "game/items/weapons/ranged/ChainLightningProjectile.h"

namespace MyScript {

void ChainLightningWeapon::OnDisable() {
    RangeWeapon::OnDisable();
    Engine::Pool::DespawnChildren(GetNode());
}

void ChainLightningWeapon::Shoot(Node& target) {
    Engine::Pool::Spawn(WeaponTemplates::Instance().ChainLightningProjectile, GetNode())
        .Initialization(_strike, GetInitialDamage(), target);
}

} // namespace MyScript
