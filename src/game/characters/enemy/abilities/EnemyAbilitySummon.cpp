/*
 * Works through the configured list and spawns each entry's quantity at once, then ends the
 * ability in the same call.
 */
#include "game/characters/enemy/abilities/EnemyAbilitySummon.h"

#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyManager.h"
#include "game/dungeon/rooms/DungeonRoomManager.h"

namespace MyScript {

void EnemyAbilitySummon::HandleUsingAbility() {
    ++CastTimes;
    DungeonRoomManager& room = *_enemy.DungeonRoomManager;
    for (const auto& summon : _stats.Enemy) {
        const EnemyStatsSO& kind = EnemyManager::GetEnemyStatsSo(summon.Enemy);
        // The position is asked for again for every enemy. A quantity of 0 spawns none, but the
        // cast still counts.
        for (int i = 0; i < summon.Quantity; ++i)
            Engine::Pool::Spawn(kind.EnemyPrefab, SpawnPosition(summon.SpawnType), room.EnemyContainer)
                .Initialization(&room, summon);
    }
    OnAbilityUsed();
}

} // namespace MyScript
