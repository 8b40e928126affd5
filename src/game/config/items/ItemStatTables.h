#pragma once

#include "game/config/Forward.h"

namespace MyScript {

/// The nine roles that a stat can have on an item.
NAMED_ENUM(ItemStatList, WeaponStats, BuffStats, CharacterStats, OtherBuffStats, WeaponSpecialStats,
           WeaponSpecialBuffStats, ModificationWeaponStats, ModificationCharacterStats, ModificationOtherBuffStats);

constexpr bool IsModification(ItemStatList list) {
    return list >= ItemStatList::ModificationWeaponStats;
}

/// What a weapon has for itself, as opposed to what an item gives to the hero.
constexpr bool IsWeaponsOwn(ItemStatList list) {
    return list == ItemStatList::WeaponStats || list == ItemStatList::WeaponSpecialStats;
}

/// An item's stats, a table for each role. A definition holds how they grow, and an owned item what they are now.
template <class Value>
struct ItemStatTables {
    FlatMap<WeaponStatType, Value> WeaponStats;

    /// What every weapon gains while the item is equipped.
    FlatMap<WeaponStatType, Value> BuffStats;
    FlatMap<CharacterStatType, Value> CharacterStats;
    FlatMap<OtherBuffStatType, Value> OtherBuffStats;
    FlatMap<WeaponSpecialStatType, Value> WeaponSpecialStats;

    /// Shown in the item's popup, and given to nobody.
    FlatMap<WeaponSpecialStatType, Value> WeaponSpecialBuffStats;

    // Percentages that amplify the hero's bonuses from every source.
    FlatMap<WeaponStatType, Value> ModificationWeaponStats;
    FlatMap<CharacterStatType, Value> ModificationCharacterStats;
    FlatMap<OtherBuffStatType, Value> ModificationOtherBuffStats;
};

/// Calls `visit(list, table...)` for each role, with that role's table of each of `items`.
template <class Visit, class... Tables>
void ForEachStatList(Visit&& visit, Tables&... items) {
    visit(ItemStatList::WeaponStats, items.WeaponStats...);
    visit(ItemStatList::BuffStats, items.BuffStats...);
    visit(ItemStatList::CharacterStats, items.CharacterStats...);
    visit(ItemStatList::OtherBuffStats, items.OtherBuffStats...);
    visit(ItemStatList::WeaponSpecialStats, items.WeaponSpecialStats...);
    visit(ItemStatList::WeaponSpecialBuffStats, items.WeaponSpecialBuffStats...);
    visit(ItemStatList::ModificationWeaponStats, items.ModificationWeaponStats...);
    visit(ItemStatList::ModificationCharacterStats, items.ModificationCharacterStats...);
    visit(ItemStatList::ModificationOtherBuffStats, items.ModificationOtherBuffStats...);
}

/// The family of stats that a table holds.
template <class Table>
using StatTypeOf = typename std::remove_cvref_t<Table>::Entry::first_type;

} // namespace MyScript
