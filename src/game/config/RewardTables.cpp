/*
 * Reads the reward tables from configuration and rejects entries that contradict themselves or
 * each other.
 */
#include "game/config/RewardTables.h"

#include "engine/storage/Config.h"

namespace MyScript {

void RewardAmount::Read(Engine::ConfigReader& in) {
    // A fixed `Amount` wins: when it is present, the two bounds are not even read.
    IsRandom = !in.Optional("Amount", Amount);
    if (!IsRandom) return;
    in.Required("MinAmount", MinAmount);
    in.Required("MaxAmount", MaxAmount);
    in.Check(MinAmount <= MaxAmount, "MaxAmount", "must not be below MinAmount");
}

void CurrencyRewardsStats::Stats::Read(Engine::ConfigReader& in) {
    in.Required("Type", Type);
    // Reads from the same object as `Type`, so an entry is flat: `{"Type": "Gold", "Amount": 5}`.
    RewardAmount::Read(in);
}

void CurrencyRewardsStats::Read(Engine::ConfigReader& in) {
    in.Into(Rewards);
    for (const Stats& entry : Rewards) {
        in.Check(std::ranges::count(Rewards, entry.Type, &Stats::Type) == 1, {}, "names a currency twice");
    }
}

void ItemRewardsStats::Stats::Read(Engine::ConfigReader& in) {
    in.Optional("Type", Type);
    in.Optional("Item", Item);
    in.Optional("IsRandomLevel", IsRandomLevel);
    in.Optional("Level", Level);
    // Comparing the two conditions rejects both mismatches. An entry with neither key fails as
    // well, since the defaults are `Chosen` and `None`.
    in.Check((Type == ItemRewardType::Chosen) == (Item != ItemName::None), "Item",
             "goes with the type Chosen, and only with it");
    in.Check(Level >= 0, "Level", "must not be negative");
}

void ItemRewardsStats::Read(Engine::ConfigReader& in) {
    in.Into(Rewards);
}

void ExperienceRewardsStats::Read(Engine::ConfigReader& in) {
    in.Required("Experience", Experience);
    in.Optional("Level", Level);
}

} // namespace MyScript
