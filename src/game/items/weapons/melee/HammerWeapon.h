#pragma once

#include "game/items/weapons/melee/MeleeWeapon.h"

namespace MyScript {

/// Hurts nothing that it touches: all its damage is the blast where it lands.
class HammerWeapon final : public MeleeWeapon {
public:
    static inline const Symbol HammerAttack{"HammerAttack"};

    HammerWeapon(Node& node, const WeaponTemplateSo& form) : MeleeWeapon(node, form, HammerAttack) {}

private:
    void OnArrival() override;
    void SweepEdge() override {}
    void OnAttackAnimationAttackDoneEvent() override;

    /// `share` is of the whole blast's size.
    void Explode(float share, float damage);
    void HandleDwarfProgression(const Victim& victim) const;

    std::vector<Engine::Collider*> _blasted;
};

} // namespace MyScript
