#pragma once

#include "game/config/dungeon/EndlessStatsSo.h"

namespace MyScript {

struct EnemyStatsSO;

/// One of an enemy's numbers on its way through what the run adds to it. The steps multiply one another:
///     EnemyScaling(kind, StatType::Health, base).ByBuff(OtherBuffStatType::EnemyHealth).ByRoomsCleared().Value()
class EnemyScaling {
public:
    using StatType = EndlessStatsSo::StatType;

    EnemyScaling(const EnemyStatsSO& kind, float value) : _kind(kind), _value(value) {}

    /// In the endless mode the floor's stat replaces the configured one.
    EnemyScaling(const EnemyStatsSO& kind, StatType type, float configured);

    EnemyScaling& ByPercent(float percent);
    EnemyScaling& ByBuff(OtherBuffStatType buff);

    /// The difficulty's percentage, which bosses take more or less of.
    EnemyScaling& ByDifficulty(float percent);
    EnemyScaling& ByRoomsCleared(float divisor = 1.0f);

    float Value() const { return _value; }

private:
    const EnemyStatsSO& _kind;
    float _value;
};

} // namespace MyScript
