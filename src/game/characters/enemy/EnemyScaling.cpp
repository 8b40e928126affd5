/*
 * Carries one enemy number through a chain of multiplying steps. Each step changes the stored
 * value and returns the same object, and Value reads the result. The kind is held by reference and
 * must outlive the chain.
 */
#include "game/characters/enemy/EnemyScaling.h"

#include "game/config/enemies/EnemyStatsSO.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/dungeon/modes/EndlessGameMode.h"
#include "game/stats/registries/BuffRegistry.h"

namespace MyScript {

EnemyScaling::EnemyScaling(const EnemyStatsSO& kind, StatType type, float configured)
    : EnemyScaling(kind, DifficultyManager::IsEndlessMode() ? EndlessGameMode::GetCurrentFloorLevelStat(kind, type)
                                                            : configured) {}

EnemyScaling& EnemyScaling::ByPercent(float percent) {
    _value = AddPercentage(_value, percent);
    return *this;
}

EnemyScaling& EnemyScaling::ByBuff(OtherBuffStatType buff) {
    return ByPercent(OtherBuffStats::Get(buff));
}

EnemyScaling& EnemyScaling::ByDifficulty(float percent) {
    // With a boss multiplier of 1.5, a difficulty of 40 becomes 60 percent for a boss and stays 40
    // for others.
    return ByPercent(_kind.IsBoss() ? percent * DifficultyManager::GetCurrentDifficultyStats().BossStatsMultiplier
                                    : percent);
}

EnemyScaling& EnemyScaling::ByRoomsCleared(float divisor) {
    // The increment is a fraction, not a percentage: 0.5 with a divisor of 2 turns 100 into 125.
    // The divisor must not be 0.
    _value += _value * (DungeonRealtimeData::GetRoomClearedStatsIncrement(_kind.ClassType) / divisor);
    return *this;
}

} // namespace MyScript
