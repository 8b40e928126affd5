/*
 * Reads the shop's roll ranges, prices and re-roll costs. All keys are required.
 */
#include "game/config/dungeon/ShopStatsSO.h"

#include "engine/storage/Config.h"

namespace MyScript {

void ShopStatsSO::Read(Engine::ConfigReader& in) {
    in.Required("LevelPossibilities", LevelPossibilities);
    in.Required("RarityPossibilities", RarityPossibilities);
    in.Required("MaxItemCount", MaxItemCount);
    in.Required("LevelCostMultiplier", LevelCostMultiplier);
    in.Required("RefreshShopBaseCost", RefreshShopBaseCost);
    in.Required("RefreshShopIncrementCost", RefreshShopIncrementCost);
    in.Required("RefreshShopItemLockIncrementCost", RefreshShopItemLockIncrementCost);
    in.Required("SellItemMultiplier", SellItemMultiplier);
    // Entries are matched to rarities by position, so a surplus one would stand for no rarity.
    // Fewer are accepted.
    in.Check(RarityPossibilities.size() <= Engine::Members<RarityType>().size(), "RarityPossibilities",
             "has more entries than there are rarities");
}

} // namespace MyScript
