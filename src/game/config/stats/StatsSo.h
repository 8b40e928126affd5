#pragma once

#include "game/config/Forward.h"

namespace MyScript {

/// How one stat is shown, and how a global bonus to it applies.
struct StatBaseData {
    enum StatUnitType StatUnitType = StatUnitType::None;

    /// Under `Multiply`, the bonus is a percentage of the item's level-1 value.
    enum StatIncrementType StatIncrementType = StatIncrementType::Add;
    StatColorType ColorType = StatColorType::Positive;

    void Read(Engine::ConfigReader& in);
};

/// Has every member of its enumeration, in the order of the stats panel's rows.
template <class StatType>
using StatBaseTable = FlatMap<StatType, StatBaseData>;

/// The weapon tables without `Buff` in their names describe an item's own stats, and those with it the global bonuses.
struct StatsSo {
    StatBaseTable<WeaponStatType> WeaponBaseStatData, WeaponBuffBaseStatData;
    StatBaseTable<CharacterStatType> CharacterBaseStatData;
    StatBaseTable<OtherBuffStatType> OtherBuffBaseStatData;
    StatBaseTable<WeaponSpecialStatType> WeaponSpecialBaseStatData, WeaponSpecialBuffBaseStatData;
    StatBaseTable<WeaponStatType> ModificationWeaponBaseStatData;
    StatBaseTable<OtherBuffStatType> ModificationOtherBuffBaseStatData;
    StatBaseTable<CharacterStatType> ModificationCharacterBaseStatData;

    void Read(Engine::ConfigReader& in);
};

struct StatisticStatsSo {
    struct Stat {
        enum NewValueType NewValueType = NewValueType::None;

        /// What a new player has, and what each run starts from.
        float DefaultValue = 0.0f;

        void Read(Engine::ConfigReader& in);
    };

    /// Has every statistic.
    FlatMap<StatisticType, Stat> BaseStat;

    void Read(Engine::ConfigReader& in);
};

} // namespace MyScript
