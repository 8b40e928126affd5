#pragma once

#include "game/items/projectiles/Projectile.h"
#include "game/items/weapons/ranged/RangeWeapon.h"

namespace MyScript {

/// Fires a volley.
class ProjectileWeapon final : public RangeWeapon {
public:
    ProjectileWeapon(Node& node, const WeaponTemplateSo& form) : RangeWeapon(node, form) {}

private:
    void Shoot(Node& target) override;

    /// The Wizard's own book gains bounces and pierces.
    ProjectileStatsSo HandleWizardProgression(ProjectileStatsSo stats) const;
    /// One more projectile, which leaves beside the volley and chases the target.
    void HandlePowerupGreaterProjectileBook(ProjectileStatsSo stats, Node& target) const;

    Shot ShotAt(Node& target, float damage) const;
};

} // namespace MyScript
