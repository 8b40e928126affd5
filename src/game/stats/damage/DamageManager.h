#pragma once

#include "game/stats/damage/DamageStats.h"
#include "game/stats/damage/StatInput.h"

namespace MyScript {

/// Resolves every hit in the game. It keeps no state, and allocates nothing.
class DamageManager {
public:
    using DamageStats = MyScript::DamageStats;
    using DamageValueType = MyScript::DamageValueType;
    using StatInput = MyScript::StatInput;

    /// The hit as it reaches its target, to be handed to `IDamageable::Damage`. In the endless mode's deathmatch every
    /// hit kills, whoever deals it. The dealer may be null, since a shot can outlive it.
    static DamageStats GetDamageStats(TargetType targetType, Node* dealerTransform, Node* targetTransform,
                                      const StatInput& statInput);

    /// The rules that hold for everyone: block, critical, armour, percentage reduction and flat reduction, in that
    /// order. Draws from the shared stream once for a hit that the block roll stops, and otherwise twice.
    static DamageStats Resolve(TargetType targetType, Node* dealerTransform, Node* targetTransform,
                               const StatInput& statInput);

    /// Raises a hit of the hero on an enemy by the hero's own bonus, Risky Play and the bonus against the enemy's
    /// class, which multiply one another. Any other hit is left as it is.
    static DamageStats GetPlayerDamageStats(DamageStats damageStats);
};

} // namespace MyScript
