/*
 * Loads the tables that describe how stats are shown, and the starting value of each statistic.
 * They all pass through one helper that fails on a table with a missing member, so adding a member
 * to one of these enumerations means adding it to each table keyed by it.
 */
#include "game/config/stats/StatsSo.h"

#include "engine/storage/Config.h"

namespace MyScript {
namespace {

template <class Key, class Entry>
void ReadWhole(Engine::ConfigReader& in, std::string_view key, FlatMap<Key, Entry>& table) {
    in.Required(key, table);
    for (const Key member : Engine::Members<Key>()) {
        // Only presence is tested. The order of the entries is not, although the rows of the stats
        // panel follow it.
        if (!table.Contains(member)) in.Fail(key, fmt::format("lacks {}", member));
    }
}

} // namespace

// All the fields may be left out, but the stat still needs its entry in the table.
void StatBaseData::Read(Engine::ConfigReader& in) {
    in.Optional("StatUnitType", StatUnitType);
    in.Optional("StatIncrementType", StatIncrementType);
    in.Optional("ColorType", ColorType);
}

void StatsSo::Read(Engine::ConfigReader& in) {
    // The keys differ from the field names: `WeaponBaseStatsData` fills `WeaponBaseStatData`, and
    // `WeaponSpecialBuffStatBaseData` fills `WeaponSpecialBuffBaseStatData`. Renaming a field must
    // leave its key as the files have it.
    ReadWhole(in, "WeaponBaseStatsData", WeaponBaseStatData);
    ReadWhole(in, "WeaponBuffBaseStatsData", WeaponBuffBaseStatData);
    ReadWhole(in, "CharacterBaseStatsData", CharacterBaseStatData);
    ReadWhole(in, "OtherBuffBaseStatsData", OtherBuffBaseStatData);
    ReadWhole(in, "WeaponSpecialBaseStatsData", WeaponSpecialBaseStatData);
    ReadWhole(in, "WeaponSpecialBuffStatBaseData", WeaponSpecialBuffBaseStatData);
    ReadWhole(in, "ModificationWeaponStatsData", ModificationWeaponBaseStatData);
    ReadWhole(in, "ModificationOtherBuffStatsData", ModificationOtherBuffBaseStatData);
    ReadWhole(in, "ModificationCharacterStatsData", ModificationCharacterBaseStatData);
}

void StatisticStatsSo::Stat::Read(Engine::ConfigReader& in) {
    in.Required("NewValueType", NewValueType);
    in.Optional("DefaultValue", DefaultValue);
}

void StatisticStatsSo::Read(Engine::ConfigReader& in) {
    ReadWhole(in, "BaseStat", BaseStat);
}

} // namespace MyScript
