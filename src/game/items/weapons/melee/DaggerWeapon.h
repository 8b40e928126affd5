#pragma once

#include "game/items/weapons/melee/MeleeWeapon.h"

namespace MyScript {

/// A quick stab, which can grow stronger with every attack on the same target.
class DaggerWeapon final : public MeleeWeapon {
public:
    static inline const Symbol DaggerAttack{"DaggerAttack"};

    DaggerWeapon(Node& node, const WeaponTemplateSo& form) : MeleeWeapon(node, form, DaggerAttack) {}

    float GetInitialDamage() const override;

private:
    void HandleAttack() override;
    DamageStats DamageEnemy(const Victim& victim) override;

    /// Attacks count whether or not they land, and a change of target costs half the stacks.
    void HandleDaggerPowerup();
    void HandleAssassinProgression(const DamageStats& hit, const Victim& victim) const;

    int _daggerPowerupCounter = 0;
    Ref<Node> _lastTarget;
};

} // namespace MyScript
