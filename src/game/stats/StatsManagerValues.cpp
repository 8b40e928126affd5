/*
 * Computes what a stat is worth at a given level, with or without the run's bonuses, and looks up
 * the table entry that gives a stat its unit and its way of increasing. The weapon functions first
 * work out a global part from the buff registries, and `DetailOf` then joins it to the levelled
 * value. Nothing is cached, so each result reflects the registries at the time of the call.
 */
#include "game/stats/StatsManager.h"

namespace MyScript {
namespace {

// Kinds without a damage bonus of their own give no value, and `GetWeaponDamageBuffValue` passes
// over them.
std::optional<OtherBuffStatType> DamageBuffOf(ItemType type) {
    using enum OtherBuffStatType;
    switch (type) {
        case ItemType::MeleeWeapon: return MeleeWeaponDamage;
        case ItemType::RangeWeapon: return RangeWeaponDamage;
        case ItemType::Axe: return AxeWeaponDamage;
        case ItemType::Hammer: return HammerWeaponDamage;
        case ItemType::Sword: return SwordWeaponDamage;
        case ItemType::ProjectileBook: return ProjectileBookWeaponDamage;
        case ItemType::LightningBook: return LightningBookWeaponDamage;
        case ItemType::BeamBook: return BeamBookWeaponDamage;
        case ItemType::Dagger: return DaggerWeaponDamage;
        default: return std::nullopt;
    }
}

template <class StatType>
float GlobalValueOf(StatType type, float defaultValue) {
    const float total = BuffRegistry<StatType>::Get(type);
    const bool isFlat = StatsManager::GetBaseStatData(type, true).StatIncrementType == StatIncrementType::Add;
    // A flat total of 3 adds 3 whatever the stat. A percentage total of 20 on a default of 50 adds
    // 10, and it stays 10 at higher levels because the default does not grow.
    return isFlat ? total : total / 100.0f * defaultValue;
}

DetailStat DetailOf(const FullIncrementStat& stat, int level, float globalValue) {
    return {.InitialValue = stat.Value,
            .LevelValue = stat.GetStatIncrementValue(level),
            .FinalValue = stat.GetStatValue(level) + globalValue,
            .GlobalValue = globalValue};
}

} // namespace

DetailStat StatsManager::GetDetailStatValue(const FullIncrementStat& stat, int level) {
    return DetailOf(stat, level, 0.0f);
}

DetailStat StatsManager::GetWeaponDetailStatValue(const FullIncrementStat& stat, int level, WeaponStatType type,
                                                  ItemTypes itemTypes, bool applyGlobalStats) {
    if (!applyGlobalStats) return GetDetailStatValue(stat, level);

    float global = GetWeaponGlobalStatValue(type, stat.Value);
    // Damage by weapon kind is a percentage of the levelled value, unlike the general bonus. With
    // 100 at level 1, 150 at this level, a general 20% and 30% for the kind, the global part is 20
    // + 45 = 65 and the final value 215.
    if (type == WeaponStatType::Damage)
        global += stat.GetStatValue(level) * GetWeaponDamageBuffValue(itemTypes) / 100.0f;
    return DetailOf(stat, level, global);
}

DetailStat StatsManager::GetWeaponSpecialDetailStatValue(const FullIncrementStat& stat, int level,
                                                         WeaponSpecialStatType type, bool applyGlobalStats) {
    return DetailOf(stat, level, applyGlobalStats ? GetWeaponSpecialGlobalStatValue(type, stat.Value) : 0.0f);
}

float StatsManager::GetWeaponGlobalStatValue(WeaponStatType type, float defaultValue) {
    return GlobalValueOf(type, defaultValue);
}

float StatsManager::GetWeaponSpecialGlobalStatValue(WeaponSpecialStatType type, float defaultValue) {
    return GlobalValueOf(type, defaultValue);
}

float StatsManager::GetWeaponDamageBuffValue(ItemTypes itemTypes) {
    float sum = 0.0f;
    for (const ItemType type : itemTypes) {
        // Percentages add up: a weapon listed as both melee and sword, with bonuses of 10 and 15,
        // gets 25. A kind listed twice would count twice.
        if (const auto buff = DamageBuffOf(type)) sum += OtherBuffStats::Get(*buff);
    }
    return sum;
}

bool StatsManager::ShouldIncludeWeaponSpecialStat(WeaponSpecialStatType type, ItemTypes itemTypes) {
    using enum WeaponSpecialStatType;
    // Has no default, so that a compiler that checks enum switches can point out a new member.
    // Until it is given a case, such a member counts as of no use to any weapon.
    switch (type) {
        case ProjectileBookProjectileCount: return Engine::Contains(itemTypes, ItemType::ProjectileBook);
        case BeamBookLength:
        case BeamBookWidth: return Engine::Contains(itemTypes, ItemType::BeamBook);
        case LightningBookRangePerTarget:
        case LightningBookTarget:
        case LightningBookDamageReduction: return Engine::Contains(itemTypes, ItemType::LightningBook);
        case HammerExplosionRadius: return Engine::Contains(itemTypes, ItemType::Hammer);
        case KnockBackForce: return true;
    }
    return false;
}

const StatBaseData& StatsManager::GetBaseStatData(WeaponStatType type, bool isBuffStat) {
    const auto& tables = Instance().StatsSo;
    // The bonus has its own table because its unit and way of increasing can differ from those of
    // the item's stat.
    return (isBuffStat ? tables.WeaponBuffBaseStatData : tables.WeaponBaseStatData).At(type);
}

const StatBaseData& StatsManager::GetBaseStatData(WeaponSpecialStatType type, bool isBuffStat) {
    const auto& tables = Instance().StatsSo;
    return (isBuffStat ? tables.WeaponSpecialBuffBaseStatData : tables.WeaponSpecialBaseStatData).At(type);
}

// Accepts the flag only so that templates can make the same call for every family.
const StatBaseData& StatsManager::GetBaseStatData(CharacterStatType type, bool) {
    return Instance().StatsSo.CharacterBaseStatData.At(type);
}

const StatBaseData& StatsManager::GetBaseStatData(OtherBuffStatType type, bool) {
    return Instance().StatsSo.OtherBuffBaseStatData.At(type);
}

std::string StatsManager::GetStatUnitTypeText(StatUnitType unit) {
    switch (unit) {
        case StatUnitType::Percentage: return "%";
        case StatUnitType::Second: return "s";
        // Empty, so callers can append the unit without checking for one.
        default: return {};
    }
}

} // namespace MyScript
