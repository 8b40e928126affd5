/*
 * Holds the item and currency rewards that belong to a chest of one rarity.
 */
#pragma once

#include "game/config/RewardTables.h"

namespace MyScript {

struct ChestRewardsSo {
    // The `enum` keyword still finds the type although the member hides its name; the structs
    // below do likewise.
    enum RarityType RarityType = RarityType::Common;
    struct ItemRewardsStats ItemRewardsStats;
    struct CurrencyRewardsStats CurrencyRewardsStats;

    void Read(Engine::ConfigReader& in);
};

} // namespace MyScript
