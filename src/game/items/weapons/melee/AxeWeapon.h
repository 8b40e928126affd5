#pragma once

#include "game/items/weapons/melee/MeleeWeapon.h"

namespace MyScript {

/// A wide, heavy sweep.
class AxeWeapon final : public MeleeWeapon {
public:
    static inline const Symbol Slash240{"Slash240"};

    AxeWeapon(Node& node, const WeaponTemplateSo& form) : MeleeWeapon(node, form, Slash240) {}

private:
    DamageStats DamageEnemy(const Victim& victim) override;

    /// The Barbarian follows every hit with a share of the enemy's maximum health.
    void HandleBarbarianProgression(const Victim& victim) const;
    /// A critical hit leaves the enemy bleeding.
    void HandlePowerupGreaterAxe(const DamageStats& hit, const Victim& victim) const;

    /// Of a hit that is never critical.
    StatInput PlainInput(float damage, const Victim& victim) const;
};

} // namespace MyScript
