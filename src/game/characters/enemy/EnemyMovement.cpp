/*
 * Works out an enemy's speed on demand from its kind, the movement buff, the difficulty, a running
 * suicide ability and its slows. Nothing is cached in GetMovementSpeed, so a change in any of them
 * counts from the next call.
 */
#include "game/characters/enemy/EnemyMovement.h"

#include "game/characters/MyStatusEffect.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyScaling.h"
#include "game/characters/enemy/abilities/EnemyAbilityManager.h"
#include "game/config/enemies/EnemyAbilityVariants.h"
#include "game/core/events/StatEvents.h"
#include "game/dungeon/modes/DifficultyManager.h"

namespace MyScript {

float EnemyMovement::GetMovementSpeed() const {
    float percent = DifficultyManager::GetCurrentDifficultyStats().MovementSpeed;
    const EnemyAbilityStatsSo* inUse = _enemy->EnemyAbilityManager->UsingAbility.AbilityStatsSo;
    // With no ability in use the pointer is null, the cast gives null too, and nothing is added.
    if (const auto* fuse = dynamic_cast<const EnemyAbilitySuicideStatsSo*>(inUse))
        percent += fuse->MovementSpeedMultiplier;
    percent -= _enemy->GetMyStatusEffect().SlowMovementSpeedPercentage();

    const EnemyStatsSO& kind = *_enemy->EnemyStatsSo;
    EnemyScaling speed(kind, kind.CharacterBaseStats.MovementSpeed);
    // The percentages are summed first and applied once: 20 from difficulty plus 50 from the fuse
    // minus 30 from slows makes 40, so 2 becomes 2.8 before buffs. Slows can push the sum below
    // -100, and the floor at 0 keeps the speed from turning negative.
    return std::max(speed.ByBuff(OtherBuffStatType::EnemyMovementSpeed).ByPercent(percent).Value(), 0.0f);
}

void EnemyMovement::OnCreate() {
    MyCharacterMovement::OnCreate();
    _enemy = &GetNode().Get<Enemy>();
}

void EnemyMovement::OnEnable() {
    Listen<Events::StatsOnEnemyMovementSpeedChanged>([this] { SetMovementSpeed(0.0f); });
}

} // namespace MyScript
