/*
 * Turns a dealer's input into the damage that reaches the target. `GetDamageStats` first deals
 * with the deathmatch, then lets `Resolve` apply the common rules, and passes normal hits on
 * enemies to `GetPlayerDamageStats` for the hero's percentages. These come last, so they raise
 * what armour and reductions have left.
 */
#include "game/stats/damage/DamageManager.h"

#include "game/characters/MyCharacterHealth.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/player/Player.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/dungeon/modes/EndlessGameMode.h"
#include "game/progression/powerups/PowerupManager.h"
#include "game/stats/StatsManager.h"

namespace MyScript {
namespace {

float HeroBonus(CharacterType hero) {
    if (hero != CharacterType::Witch) return DungeonRealtimeData::HeroWeaponDamage(hero);
    // The Witch's bonus follows a counter and is worked out at the hit, where the other heroes' is
    // stored beforehand. A rate of 0.5 and a counter of 30 give 15%.
    return StatsManager::GetDamageConversionRate(hero) * static_cast<float>(DungeonRealtimeData::WitchDamageCounter());
}

float ClassBonus(EnemyClassType enemyClass) {
    using enum OtherBuffStatType;
    switch (enemyClass) {
        case EnemyClassType::Light: return OtherBuffStats::Get(BonusDamageToLightEnemy);
        case EnemyClassType::Medium: return OtherBuffStats::Get(BonusDamageToMediumEnemy);
        case EnemyClassType::Heavy: return OtherBuffStats::Get(BonusDamageToHeavyEnemy);
        case EnemyClassType::Special: return OtherBuffStats::Get(BonusDamageToSpecialEnemy);
        case EnemyClassType::Commander: return OtherBuffStats::Get(BonusDamageToCommanderEnemy);
        case EnemyClassType::Boss: return OtherBuffStats::Get(BonusDamageToBossEnemy);
        default: return 0.0f;
    }
}

} // namespace

DamageStats DamageManager::GetDamageStats(TargetType targetType, Node* dealerTransform, Node* targetTransform,
                                          const StatInput& statInput) {
    // Returns before `Resolve`, so no block can stop the hit and nothing is drawn from the shared
    // stream. The target must exist and have a `MyCharacterHealth`, as its maximum is the damage.
    if (DifficultyManager::IsEndlessMode() && EndlessGameMode::CurrentState() == EndlessState::Deathmatch) {
        return {.InitialDamage = statInput.DealerInitialDamage,
                .FinalDamage = targetTransform->Get<MyCharacterHealth>().MaximumHealth,
                .ValueType = DamageValueType::TrueDamage,
                .TargetType = targetType,
                .DealerTransform = dealerTransform,
                .TargetTransform = targetTransform,
                .IsCritical = true};
    }

    const DamageStats hit = Resolve(targetType, dealerTransform, targetTransform, statInput);
    return targetType == TargetType::Enemy && hit.ValueType == DamageValueType::Normal ? GetPlayerDamageStats(hit)
                                                                                       : hit;
}

DamageStats DamageManager::GetPlayerDamageStats(DamageStats damageStats) {
    const Player* hero = damageStats.DealerTransform ? damageStats.DealerTransform->Find<Player>() : nullptr;
    const Enemy* enemy = damageStats.TargetTransform ? damageStats.TargetTransform->Find<Enemy>() : nullptr;
    // A dealer that is gone or is not the player leaves the hit unchanged.
    if (!hero || !enemy) return damageStats;

    // Without the powerup the bonus is 0, which changes nothing below.
    const float riskyPlay = PowerupManager::GetHeldPowerupStatValue(PowerupType::RiskyPlay).value_or(0.0f);
    for (const float bonus :
         {HeroBonus(hero->PlayerStatsSo->Type), riskyPlay, ClassBonus(enemy->EnemyStatsSo->ClassType)}) {
        // Each step builds on the last: 100 with bonuses of 10, 20 and 50 goes to 110, 132 and
        // 198, where their sum would give 180.
        damageStats.FinalDamage = AddPercentage(damageStats.FinalDamage, bonus);
    }
    return damageStats;
}

} // namespace MyScript
