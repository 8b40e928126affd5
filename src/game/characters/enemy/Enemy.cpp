/*
 * Sets a pooled enemy up for its next life and announces its comings and goings as global events.
 * Enabling and disabling raise the spawned and despawned events, while `Initialization` fills in
 * the spawn's values, starts the parts and raises the initialized event.
 */
#include "game/characters/enemy/Enemy.h"

#include "game/characters/enemy/EnemyAnimation.h"
#include "game/characters/enemy/EnemyDamage.h"
#include "game/characters/enemy/abilities/EnemyAbilityManager.h"
#include "game/characters/enemy/abilities/EnemyAbilitySplitter.h"
#include "game/core/GetManager.h"
#include "game/core/effects/EffectManager.h"
#include "game/core/events/EnemyEvents.h"
#include "game/dungeon/rooms/DungeonRoomManager.h"

namespace MyScript {

void Enemy::Initialization(class DungeonRoomManager* room, const EnemySpawnStats& spawn, bool isSplitter,
                           int splitterIndex) {
    StatsMultiplier = spawn.StatsMultiplier;
    IsSplitter = isSplitter;
    SplitterIndex = splitterIndex;
    ShouldGiveReward = spawn.ShouldGiveReward;
    // An item needs both flags, and an enemy without a reward gets 0 for both multipliers,
    // whatever the spawn asks for.
    ShouldGiveItemReward = ShouldGiveReward && spawn.ShouldGiveItemReward;
    ExperienceRewardMultiplier = ShouldGiveReward ? spawn.ExperienceRewardMultiplier : 0.0f;
    CurrencyRewardMultiplier = ShouldGiveReward ? spawn.CurrencyRewardMultiplier : 0.0f;
    // Starts from the original scale, not the current one. Otherwise an enemy reused twice at 1.5
    // would stand at 2.25.
    GetNode().SetLocalScale(OriginalScale * spawn.ScaleMultiplier);

    MyCharacter::Initialization(*EnemyStatsSo);
    DungeonRoomManager = room;
    EnemyAnimation->Initialization();
    EnemyDamage->Initialization(*EnemyStatsSo);
    EnemyAbilityManager->Initialization(EnemyStatsSo->AbilityStatsSo);

    // A split child skips the appearance and its effect.
    if (!IsSplitter) {
        EnemyAnimation->Play(EnemyPose::Appear);
        EffectManager::CreateEffect(EffectType::Spawn, GetPosition(), 0.0f, GetManager::GetEffectContainer());
    }
    // Comes last, so that listeners find the room, stats and abilities in place.
    Events::EnemyOnInitialized::Trigger(this);
}

// One ability that can still split is enough. Abilities of other types fail the cast and are
// passed over.
bool Enemy::CanUseSplitter() const {
    return std::ranges::any_of(EnemyAbilityManager->Abilities, [](const auto& ability) {
        const auto* splitter = dynamic_cast<const EnemyAbilitySplitter*>(ability.get());
        return splitter && splitter->CanUseSplitter();
    });
}

void Enemy::OnEnable() {
    Events::EnemyOnSpawned::Trigger(this);
}

void Enemy::OnDisable() {
    Events::EnemyOnDespawned::Trigger(this);
}

} // namespace MyScript
