/*
 * Loads the permanent buffs and their prices, in one table for each family of stats. Each buff
 * checks its own limit and prices as it is read, before the check on the tables as a whole.
 */
#include "game/config/progression/PermanentStatsSo.h"

#include "engine/storage/Config.h"

namespace MyScript {

void BaseBuffStat::Read(Engine::ConfigReader& in) {
    in.Required("LvValIncrement", LvValIncrement);
    in.Optional("MaxLv", MaxLv);
    in.Required("BaseCost", BaseCost);
    in.Required("CostIncrement", CostIncrement);
    in.Optional("IsActive", IsActive);
    in.Required("Icon", Icon);
    in.Check(MaxLv >= 0, "MaxLv", "must not be negative");
    // Both parts are checked because a falling price would pass below 0 in the end: 100 with -30 a
    // level is -20 after four increments.
    in.Check(BaseCost >= 0 && CostIncrement >= 0, {}, "must not have a negative price");
}

void PermanentStatsSo::Read(Engine::ConfigReader& in) {
    in.Optional("UpgradeCurrencyType", UpgradeCurrencyType);
    in.Required("ResetStatsCostPerLevel", ResetStatsCostPerLevel);
    in.Required("BaseWeaponBuffStats", BaseWeaponBuffStats);
    in.Required("BaseOtherBuffStats", BaseOtherBuffStats);
    in.Required("BaseCharacterBuffStats", BaseCharacterBuffStats);
    // This is the one entry that must exist; the check asks nothing of the other stats.
    in.Check(BaseCharacterBuffStats.Contains(CharacterStatType::DashCooldownReduction), "BaseCharacterBuffStats",
             "lacks DashCooldownReduction, which the hero's dash reads");
}

} // namespace MyScript
