#pragma once

#include "game/items/weapons/ranged/RangeWeapon.h"

namespace MyScript {

/// Releases a bolt that jumps from enemy to enemy. Its bolts are its children, and end with it.
class ChainLightningWeapon final : public RangeWeapon {
public:
    ChainLightningWeapon(Node& node, const WeaponTemplateSo& form) : RangeWeapon(node, form) {}

private:
    void OnDisable() override;
    void Shoot(Node& target) override;
};

} // namespace MyScript
