#include "engine/base/Random.h"
#include "game/core/GameManager.h"
#include "game/core/GetManager.h"
#include "game/stats/damage/DamageManager.h"
#include "game/stats/registries/StatLedger.h"

namespace MyScript {
namespace {

/// Neither blocking nor percentage reduction ever makes anyone untouchable.
constexpr float HighestDefencePercentage = 80.0f;

/// Draws even when there is no chance, so that a stat at 0 does not shift the rolls that follow.
bool Roll(float chance) {
    const float draw = Engine::Random::Shared().Range(0.0f, 100.0f);
    return chance > 0.0f && draw <= chance;
}

/// The curve divides by zero at an armour of -1/k, so armour counts only down to just short of that.
float ArmorFraction(float armor) {
    const float k = GameManager::Instance().GameStatsConfiguration.ArmorCalculationMultiplier;
    return GetManager::GetArmorDamageReductionPercentage(k > 0.0f ? std::max(armor, -0.99f / k) : armor, k);
}

float Reduced(float damage, const CharacterStatTable& defender) {
    using enum CharacterStatType;
    damage -= ArmorFraction(defender[Armor]) * damage;
    const float reduction = std::min(defender[DamageReductionPercentage], HighestDefencePercentage);
    return AddPercentage(damage, -reduction) - defender[FlatDamageReduction];
}

} // namespace

DamageStats DamageManager::Resolve(TargetType targetType, Node* dealerTransform, Node* targetTransform,
                                   const StatInput& statInput) {
    DamageStats hit{.InitialDamage = statInput.DealerInitialDamage,
                    .DealerLifeSteal = statInput.DealerLifeSteal,
                    .ValueType = DamageValueType::Blocked,
                    .TargetType = targetType,
                    .DealerTransform = dealerTransform,
                    .TargetTransform = targetTransform};

    const CharacterStatTable& defender = statInput.TargetCharacterStats;
    if (Roll(std::min(defender[CharacterStatType::BlockDamageChance], HighestDefencePercentage))) return hit;

    hit.IsCritical = Roll(statInput.DealerCriticalChance);
    const float criticalBonus = hit.IsCritical ? statInput.DealerCriticalDamage : 0.0f;
    const float damage = Reduced(AddPercentage(hit.InitialDamage, criticalBonus), defender);
    if (damage >= 0.0f) {
        hit.FinalDamage = damage;
        hit.ValueType = DamageValueType::Normal;
    }
    return hit;
}

} // namespace MyScript
