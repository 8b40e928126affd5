/*
 * Raises the dagger's damage by stacks gained through repeated attacks on one target, and adds
 * true damage for the Assassin. HandleAttack updates the stacks as the flight begins, so the hit
 * that follows, which asks GetInitialDamage on contact, already counts them.
 */
#include "game/items/weapons/melee/DaggerWeapon.h"

#include "game/progression/experience/CharacterProgressionManager.h"
#include "game/progression/powerups/PowerupManager.h"

namespace MyScript {
namespace {

constexpr PowerupType GreaterDagger = PowerupType::GreaterDagger;

float PercentPerStack() {
    return std::max(0.0f, PowerupManager::GetHeldPowerupStatValue(GreaterDagger).value_or(0.0f));
}

} // namespace

float DaggerWeapon::GetInitialDamage() const {
    const float damage = MeleeWeapon::GetInitialDamage();
    // At 5 percent per stack, 3 stacks turn 40 into 46.
    return damage + PercentPerStack() * damage * static_cast<float>(_daggerPowerupCounter) / 100.0f;
}

void DaggerWeapon::HandleAttack() {
    MeleeWeapon::HandleAttack();
    HandleDaggerPowerup();
}

void DaggerWeapon::HandleDaggerPowerup() {
    // Without a positive percentage the stacks stay as they are, and the division below is never
    // by zero.
    if (PercentPerStack() <= 0.0f) return;
    const int cap = Engine::RoundToInt(PowerupManager::GetCustomPowerupStatValue(GreaterDagger, 1) / PercentPerStack());
    // The exchange stores the new target and compares the old one. With 5 percent per stack and a
    // limit of 50 the cap is 10, and 7 stacks fall to 3 on a change of target.
    const bool isSameTarget = std::exchange(_lastTarget, CurrentTarget) == CurrentTarget;
    _daggerPowerupCounter = isSameTarget ? std::min(cap, _daggerPowerupCounter + 1) : _daggerPowerupCounter / 2;
}

DamageStats DaggerWeapon::DamageEnemy(const Victim& victim) {
    const DamageStats hit = _strike.Hit(victim, GetInitialDamage());
    HandleAssassinProgression(hit, victim);
    _strike.KnockBackEnemy(victim);
    return hit;
}

void DaggerWeapon::HandleAssassinProgression(const DamageStats& hit, const Victim& victim) const {
    if (!IsHeldBy(CharacterType::Assassin, ItemName::AssassinWeapon)) return;
    const float percent = CharacterProgressionManager::SumMilestones(
        CharacterType::Assassin, CharacterProgressionCustomType::AssassinWeaponDealtTrueDamage, {5, 20});
    if (percent <= 0.0f) return;

    // Taken from the damage as the victim left it: 10 percent of 80 adds 8.
    const float damage = percent * hit.FinalDamage / 100.0f;
    WeaponStrike::DealTrueDamage(victim, hit, damage, damage);
}

} // namespace MyScript
