#pragma once

#include "game/config/Forward.h"

namespace MyScript {

struct ShopStatsSO {
    /// For each level from 1, and each rarity from `Common`, the range of a roll from 0 to 100 that gives it.
    /// Where ranges overlap the later one wins.
    std::vector<Vec2> LevelPossibilities;
    std::vector<Vec2> RarityPossibilities;

    int MaxItemCount = 0;

    /// The share of an item's base cost that each level above 1 adds.
    float LevelCostMultiplier = 0.0f;

    /// A paid re-roll costs the base, and more for each one paid on this floor and for each locked row.
    int RefreshShopBaseCost = 0;
    int RefreshShopIncrementCost = 0;
    int RefreshShopItemLockIncrementCost = 0;

    /// The share of an item's price that the merchant pays for it.
    float SellItemMultiplier = 0.0f;

    void Read(Engine::ConfigReader& in);
};

} // namespace MyScript
