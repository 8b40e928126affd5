/*
 * Spawns the children at the enemy's own position, sets each one up, and only then moves it out to
 * its place in the ring.
 */
#include "game/characters/enemy/abilities/EnemyAbilitySplitter.h"

#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyCollision.h"
#include "game/characters/enemy/EnemyManager.h"
#include "game/dungeon/rooms/DungeonRoomManager.h"

namespace MyScript {

bool EnemyAbilitySplitter::CanUseSplitter() const {
    return _enemy.SplitterIndex < _stats.SplitterTimes;
}

void EnemyAbilitySplitter::HandleUsingAbility() {
    if (!CanUseSplitter()) return;

    const bool isSameKind = _stats.UseTheSameEnemy();
    const EnemyStatsSO& kind = isSameKind ? *_enemy.EnemyStatsSo : EnemyManager::GetEnemyStatsSo(*_stats.EnemyStatsSo);
    // Only a child of the same kind is handed the next number: with SplitterTimes at 2, numbers 0
    // and 1 split and 2 does not.
    const int generation = _enemy.SplitterIndex + (isSameKind ? 1 : 0);
    const Vec2 origin = _enemy.GetPosition();
    DungeonRoomManager& room = *_enemy.DungeonRoomManager;

    for (int i = 0; i < _stats.NumberOfSplitters; ++i) {
        // Four children go to 0, 90, 180 and 270 degrees. With none, the loop never gets to this
        // division.
        const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(_stats.NumberOfSplitters);
        Enemy& child = Engine::Pool::Spawn(kind.EnemyPrefab, origin, room.EnemyContainer);
        child.Initialization(&room, _stats, true, generation);
        child.EnemyCollision->JumpTo(origin + Vec2::FromAngle(angle) * _stats.OffsetValue);
    }
    ++CastTimes;
}

} // namespace MyScript
