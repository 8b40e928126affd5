/*
 * Resolves damage through DamageManager and deals it to a victim, along with the knockback, status
 * effects and flash that may go with a hit. A caller first turns a node into a Victim, then puts
 * together the steps it wants; none of them changes the strike. Knockback and effects drop out
 * when there is no ItemStats, while the stat lookups need one.
 */
#include "game/items/weapons/WeaponStrike.h"

#include "game/characters/MyStatusEffect.h"
#include "game/core/GetManager.h"
#include "game/core/effects/EffectManager.h"
#include "game/items/ItemStats.h"
#include "game/stats/damage/DamageManager.h"

namespace MyScript {

std::optional<Victim> Victim::Of(Node& node, TargetType targetType) {
    if (node.Tag != GetManager::GetTargetTag(targetType) || !node.IsActiveInHierarchy()) return std::nullopt;
    auto* damageable = node.Find<IDamageable>();
    return damageable ? std::optional(Victim{node, *damageable}) : std::nullopt;
}

// ItemStats must be set and must belong to a weapon, as the cast is unchecked.
const WeaponStatsSO& WeaponStrike::Definition() const {
    return static_cast<const WeaponStatsSO&>(ItemStats->ItemStatsSo);
}

float WeaponStrike::Stat(WeaponStatType type) const {
    return ItemStats->GetWeaponStat(type);
}

float WeaponStrike::Stat(WeaponSpecialStatType type) const {
    return ItemStats->GetWeaponSpecialStat(type);
}

DamageStats WeaponStrike::Resolve(const Victim& victim, const StatInput& input) const {
    return DamageManager::GetDamageStats(TargetType, DealerTransform, &victim.Body, input);
}

DamageStats WeaponStrike::Resolve(const Victim& victim, float damage) const {
    return Resolve(victim, StatInput::FromPlayerWeapon(*ItemStats, victim.Damageable, damage));
}

// Writes the amounts straight in without Resolve, so defences are not applied here. The rest is
// copied from the first hit, whose critical flag is cleared for the follow-up.
void WeaponStrike::DealTrueDamage(const Victim& victim, const DamageStats& first, float initialDamage,
                                  float finalDamage) {
    DamageStats hit = first;
    hit.InitialDamage = initialDamage;
    hit.FinalDamage = finalDamage;
    hit.ValueType = DamageValueType::TrueDamage;
    hit.IsCritical = false;
    victim.Damageable.Damage(hit);
}

// Pushes away from the dealer, not from the blade or the blast. ItemStats is tested first because
// Stat reads through it.
void WeaponStrike::KnockBackEnemy(const Victim& victim) const {
    if (!ItemStats || IsGlancing || !DealerTransform) return;
    const float force = Stat(WeaponSpecialStatType::KnockBackForce);
    if (force != 0.0f) victim.Damageable.KnockBack(victim.Body.Position() - DealerTransform->Position(), force);
}

void WeaponStrike::ApplyEffect(const Victim& victim) const {
    if (!ItemStats) return;
    if (auto* host = victim.Body.Find<MyStatusEffect>())
        host->AddStatusEffects(Definition().StatusEffectStats, IsGlancing ? nullptr : ItemStats.get());
}

void WeaponStrike::ShowImpact(const Victim& victim, const DamageStats& hit) const {
    EffectManager::CreateImpact(victim.Body.Position() + EffectManager::Chest, hit.IsCritical ? 1.5f : 1.0f,
                                Definition().EffectColor);
}

} // namespace MyScript
