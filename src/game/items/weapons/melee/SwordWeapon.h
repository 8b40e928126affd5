#pragma once

#include "game/items/weapons/melee/MeleeWeapon.h"

namespace MyScript {

/// A half-circle slash, which a powerup sometimes turns into a stronger full circle.
class SwordWeapon final : public MeleeWeapon {
public:
    static inline const Symbol Slash180{"Slash180"}, Slash360{"Slash360"};

    SwordWeapon(Node& node, const WeaponTemplateSo& form);

    float GetInitialDamage() const override;
    bool IsPowerupGreaterSword() const { return _attackAnimationParameter == Slash360; }

private:
    void OnDisable() override;
    void OnArrival() override;
    void OnAttackAnimationDoneEvent() override;
    StatInput InputAgainst(const Victim& victim) const override;

    /// What is left of an enemy's armour against the Knight's own sword.
    float HandleCharacterProgressionBuff(float enemyArmor) const;
};

} // namespace MyScript
