/*
 * Deals the axe's hit and adds two follow-ups: a share of maximum health for the Barbarian, and a
 * bleed after a critical hit. DamageEnemy resolves the main hit before it knocks the victim back,
 * and the bleed then reads the critical flag of that hit. Both follow-ups take their input from
 * PlainInput, so they still meet the victim's defences and carry life steal.
 */
#include "game/items/weapons/melee/AxeWeapon.h"

#include "game/progression/experience/CharacterProgressionManager.h"
#include "game/progression/powerups/PowerupManager.h"

namespace MyScript {

DamageStats AxeWeapon::DamageEnemy(const Victim& victim) {
    DamageStats hit = _strike.Resolve(victim, GetInitialDamage());
    _strike.KnockBackEnemy(victim);
    victim.Damageable.Damage(hit);
    HandleBarbarianProgression(victim);
    HandlePowerupGreaterAxe(hit, victim);
    return hit;
}

void AxeWeapon::HandleBarbarianProgression(const Victim& victim) const {
    const auto sum = [](std::size_t index) {
        return CharacterProgressionManager::SumMilestones(
            CharacterType::Barbarian, CharacterProgressionCustomType::BarbarianWeaponDealtMaxHP, {5, 20}, index);
    };
    if (!IsHeldBy(CharacterType::Barbarian) || sum(0) <= 0.0f) return;

    // With 2 percent, a maximum health of 500 and a reduction of 50, this gives 10, or 5 for a
    // boss or commander.
    float damage = sum(0) * victim.Damageable.GetCharacterStats().At(CharacterStatType::MaximumHealth) / 100.0f;
    if (victim.Damageable.IsBossOrCommander()) damage -= damage * sum(1) / 100.0f;
    _strike.Hit(victim, PlainInput(damage, victim));
}

void AxeWeapon::HandlePowerupGreaterAxe(const DamageStats& hit, const Victim& victim) const {
    constexpr PowerupType GreaterAxe = PowerupType::GreaterAxe;
    if (!hit.IsCritical || !PowerupManager::IsPowerupAvailable(GreaterAxe)) return;
    const float duration = PowerupManager::GetCustomPowerupStatValue(GreaterAxe, 1);
    if (duration <= 0.0f) return;

    // The total starts from the Damage stat, not from GetInitialDamage: 60 percent of 50 is 30,
    // passed on as 10 when the duration is 3. The check above also keeps this division from zero.
    const float total =
        PowerupManager::GetCustomPowerupStatValue(GreaterAxe, 0) * _strike.Stat(WeaponStatType::Damage) / 100.0f;
    victim.Damageable.DamageOverTime(_strike.Resolve(victim, PlainInput(total / duration, victim)), duration, 1.0f);
}

StatInput AxeWeapon::PlainInput(float damage, const Victim& victim) const {
    const StatInput input{.DealerInitialDamage = damage, .DealerLifeSteal = _strike.Stat(WeaponStatType::LifeSteal)};
    return input.Against(victim.Damageable);
}

} // namespace MyScript
