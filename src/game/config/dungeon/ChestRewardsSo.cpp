/*
 * Reads one chest's rewards, where only the rarity must be given.
 */
#include "game/config/dungeon/ChestRewardsSo.h"

#include "engine/storage/Config.h"

namespace MyScript {

void ChestRewardsSo::Read(Engine::ConfigReader& in) {
    in.Required("RarityType", RarityType);
    in.Optional("ItemRewardsStats", ItemRewardsStats);
    in.Optional("CurrencyRewardsStats", CurrencyRewardsStats);
}

} // namespace MyScript
