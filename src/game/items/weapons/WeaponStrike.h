#pragma once

#include "engine/scene/Node.h"
#include "game/config/items/WeaponStatsSO.h"
#include "game/core/Interfaces.h"
#include "game/stats/damage/DamageStats.h"
#include "game/stats/damage/StatInput.h"

namespace MyScript {

/// Something that is being hit. It is good until the end of the frame.
struct Victim {
    Node& Body;
    IDamageable& Damageable;

    /// Nothing for a node that is not that kind of target, cannot be damaged, or has gone back to the pool, as a boss's
    /// minions may in the middle of the blast that kills it.
    static std::optional<Victim> Of(Node& node, TargetType targetType);
};

/// Who strikes whom with which weapon, and the steps that each kind of weapon puts together into a hit.
/// Shots, beams and bolts carry a copy, since they may outlive the weapon.
struct WeaponStrike {
    enum TargetType TargetType = TargetType::None;
    Ref<Node> DealerTransform;
    /// Null for the shots of enemies and traps, which neither knock back nor leave effects.
    std::shared_ptr<const class ItemStats> ItemStats;
    /// An extra shot beside a volley: it knocks nobody back, and its effects do not grow with the weapon.
    bool IsGlancing = false;

    const WeaponStatsSO& Definition() const;
    float Stat(WeaponStatType type) const;
    float Stat(WeaponSpecialStatType type) const;

    /// `input` already holds the victim's defences.
    DamageStats Resolve(const Victim& victim, const StatInput& input) const;
    /// With the weapon's critical hits and life steal.
    DamageStats Resolve(const Victim& victim, float damage) const;

    /// Resolves and deals a hit, and gives it back as the victim left it.
    template <class Input>
    DamageStats Hit(const Victim& victim, const Input& input) const {
        DamageStats hit = Resolve(victim, input);
        victim.Damageable.Damage(hit);
        return hit;
    }

    /// Follows a hit up with damage that no defence lessens.
    static void DealTrueDamage(const Victim& victim, const DamageStats& first, float initialDamage, float finalDamage);

    void KnockBackEnemy(const Victim& victim) const;
    void ApplyEffect(const Victim& victim) const;

    /// A flash in the weapon's colour where a hit has landed, larger for a critical one.
    void ShowImpact(const Victim& victim, const DamageStats& hit) const;
};

} // namespace MyScript
