#pragma once

#include <optional>

#include "game/config/items/ItemStatTables.h"
#include "game/config/progression/ExperienceStatsSo.h"
#include "game/config/stats/FullIncrementStat.h"

namespace MyScript {

/// The definition of an item. Its tables name only the stats that it has; any other is 0 at every level.
struct ItemBaseStatsSo : ItemStatTables<FullIncrementStat> {
    /// One more line for the item's popup.
    struct CustomStatValue {
        std::string TextLocalize;
        std::vector<float> Values;
    };

    virtual ~ItemBaseStatsSo() = default;

    ItemName ItemEnumName = ItemName::None;
    enum RarityType RarityType = RarityType::Common;
    Sprite IconSprite;
    int Weight = 0;

    /// In bronze, at level 1.
    int Cost = 0;
    std::vector<ItemType> Types;

    /// Only an item that levels up while it is equipped has a curve.
    std::optional<struct ExperienceStatsSo> ExperienceStatsSo;

    /// In the player's language.
    std::string Name() const;
    std::string NameTerm() const;

    bool Is(ItemType type) const { return Engine::Contains(Types, type); }
    bool IsWeapon() const { return Is(ItemType::MeleeWeapon) || Is(ItemType::RangeWeapon); }
    bool IsHeroWeapon() const {
        return ItemEnumName >= ItemName::PyromancerWeapon && ItemEnumName <= ItemName::ElfWeapon;
    }
    bool HasLevelUpProgression() const { return ExperienceStatsSo.has_value(); }

    virtual std::vector<CustomStatValue> GetOtherStatsValue() const { return {}; }
    virtual std::vector<CustomStatValue> GetStatusEffectStatsValue() const { return {}; }

    /// `ItemEnumName` is the entry's key, and is set before this.
    virtual void Read(Engine::ConfigReader& in);
};

} // namespace MyScript
