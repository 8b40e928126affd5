/*
 * Decides on arrival whether a swing is a half or a full circle, and keeps that choice in
 * _attackAnimationParameter until the swing ends. The damage bonus reads the same field, so clip
 * and damage agree. Both ways out, done and disabled, put the half circle back.
 */
#include "game/items/weapons/melee/SwordWeapon.h"

#include "engine/base/Random.h"
#include "game/progression/experience/CharacterProgressionManager.h"
#include "game/progression/powerups/PowerupManager.h"
#include "game/stats/registries/StatLedger.h"

namespace MyScript {
namespace {

constexpr PowerupType GreaterSword = PowerupType::GreaterSword;

} // namespace

SwordWeapon::SwordWeapon(Node& node, const WeaponTemplateSo& form) : MeleeWeapon(node, form, Slash180) {
    AddAttackClip(Slash360);
}

float SwordWeapon::GetInitialDamage() const {
    const float damage = MeleeWeapon::GetInitialDamage();
    if (!IsPowerupGreaterSword()) return damage;
    return AddPercentage(damage, PowerupManager::GetCustomPowerupStatValue(GreaterSword, 1));
}

void SwordWeapon::OnDisable() {
    MeleeWeapon::OnDisable();
    _attackAnimationParameter = Slash180;
}

void SwordWeapon::OnArrival() {
    const auto chance = PowerupManager::GetHeldPowerupStatValue(GreaterSword);
    // Without a held value the chance is empty and the slash stays a half circle. The choice must
    // be stored before the base method starts the swing.
    const bool isFullCircle = chance && Engine::Random::Shared().Value() < *chance;
    _attackAnimationParameter = isFullCircle ? Slash360 : Slash180;
    MeleeWeapon::OnArrival();
}

void SwordWeapon::OnAttackAnimationDoneEvent() {
    MeleeWeapon::OnAttackAnimationDoneEvent();
    // Reset only after the base call, which so still sees the clip that ran.
    _attackAnimationParameter = Slash180;
}

StatInput SwordWeapon::InputAgainst(const Victim& victim) const {
    StatInput input = MeleeWeapon::InputAgainst(victim);
    float& armor = input.TargetCharacterStats[CharacterStatType::Armor];
    armor = HandleCharacterProgressionBuff(armor);
    return input;
}

float SwordWeapon::HandleCharacterProgressionBuff(float enemyArmor) const {
    if (!IsHeldBy(CharacterType::Knight) || !IsSpecialWeapon()) return enemyArmor;
    const float ignored = CharacterProgressionManager::SumMilestones(
        CharacterType::Knight, CharacterProgressionCustomType::KnightWeaponIgnoreArmor, {10, 20});
    // The ignored part is a percentage: 40 armour with 25 ignored leaves 40 - 25 * 40 / 100 = 30.
    return enemyArmor - ignored * enemyArmor / 100.0f;
}

} // namespace MyScript
