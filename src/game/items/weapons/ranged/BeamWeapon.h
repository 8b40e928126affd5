#pragma once

#include "game/items/weapons/ranged/RangeWeapon.h"

namespace MyScript {

/// Fires a beam through its target and everything in line with it.
class BeamWeapon final : public RangeWeapon {
public:
    BeamWeapon(Node& node, const WeaponTemplateSo& form) : RangeWeapon(node, form) {}

private:
    void Shoot(Node& target) override;

    /// The Elf adds weaker beams at the furthest enemy in sight.
    void HandleElfProgression() const;
    void CreateBeam(const Node& target, float damagePercentage) const;
};

} // namespace MyScript
