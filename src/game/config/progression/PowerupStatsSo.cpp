/*
 * Loads the powerups together with the settings for offers and cards, and turns a powerup's custom
 * numbers into the form that players read. Each powerup reads and checks its own entry; the checks
 * that span tables come last, when both the powerups and the level-up costs are in.
 */
#include "game/config/progression/PowerupStatsSo.h"

#include "engine/storage/Config.h"

namespace MyScript {

float PowerupStatsSo::PowerupBaseStats::GetShownCustomValue(std::size_t index, int level) const {
    // Without a `ChanceIndex` the comparison is false for every index, so nothing is scaled. With
    // a `ChanceIndex` of 1, a value of 0.25 at index 1 is shown as 25, while index 0 keeps its
    // value. An index past the end of the list makes `at` throw.
    return CustomStats.at(index).GetStatValue(level) * (ChanceIndex == static_cast<int>(index) ? 100.0f : 1.0f);
}

void PowerupStatsSo::PowerupBaseStats::Read(Engine::ConfigReader& in) {
    in.Required("RarityType", RarityType);
    in.Optional("MaxLevel", MaxLevel);
    in.Required("Icon", Icon);
    in.Optional("IsActive", IsActive);
    in.Optional("CustomStats", CustomStats);
    in.Optional("ChanceIndex", ChanceIndex);
    in.Optional("WeaponStats", WeaponStats);
    in.Optional("CharacterStats", CharacterStats);
    in.Optional("OtherBuffStats", OtherBuffStats);
    in.Check(MaxLevel >= 0, "MaxLevel", "must not be negative");
}

void PowerupStatsSo::Read(Engine::ConfigReader& in) {
    in.Required("PowerupCardCurrency", PowerupCardCurrency);
    in.Optional("DefaultQuantity", DefaultQuantity);
    in.Optional("DefaultReRollTimes", DefaultReRollTimes);
    in.Optional("DefaultActiveCardQuantity", DefaultActiveCardQuantity);
    in.Optional("ActiveCardQuantityMaxLevel", ActiveCardQuantityMaxLevel);
    in.Required("ActiveCardIncrementCost", ActiveCardIncrementCost);
    in.Required("Get1CardCost", Get1CardCost);
    in.Required("Get10CardsCost", Get10CardsCost);
    in.Required("PowerupCardLevelUpQuantityCost", PowerupCardLevelUpQuantityCost);
    in.Required("PowerupRarityChances", PowerupRarityChances);
    in.Required("LevelUpCosts", LevelUpCosts);
    in.Required("PowerupStats", PowerupStats);

    in.Check(DefaultQuantity >= 1, "DefaultQuantity", "must be at least 1");
    for (const PowerupType type : Engine::Members<PowerupType>()) {
        // Presence is checked first because the next line looks the entry up.
        in.Check(PowerupStats.Contains(type), "PowerupStats", fmt::format("lacks {}", type));
        const RarityType rarity = PowerupStats.At(type).RarityType;
        // Costs are demanded just for rarities that some powerup has, so an unused rarity may be
        // left out. Giving a powerup a new rarity means adding its cost too.
        in.Check(LevelUpCosts.Contains(rarity), "LevelUpCosts", fmt::format("lacks {}", rarity));
    }
}

} // namespace MyScript
