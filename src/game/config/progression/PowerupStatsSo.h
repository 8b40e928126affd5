#pragma once

#include <optional>

#include "game/config/stats/FullIncrementStat.h"

namespace MyScript {

/// Every powerup, how offers are drawn, and what cards cost.
struct PowerupStatsSo {
    /// One powerup.
    struct PowerupBaseStats {
        /// Of the powerup in a run and of its card. 0 means none.
        int MaxLevel = 0;
        enum RarityType RarityType = RarityType::Common;
        Sprite Icon;

        /// An inactive powerup is never offered, but may still be granted or drawn as a card.
        bool IsActive = true;

        /// The numbers of an effect that is more than a stat, which its description calls "{value0}" and so on.
        std::vector<FullIncrementStat> CustomStats;

        /// The custom number, if any, that is a chance from 0 to 1.
        std::optional<int> ChanceIndex;

        FlatMap<WeaponStatType, FullIncrementStat> WeaponStats;
        FlatMap<CharacterStatType, FullIncrementStat> CharacterStats;
        FlatMap<OtherBuffStatType, FullIncrementStat> OtherBuffStats;

        bool IsMaxLevel(int level) const { return MaxLevel > 0 && level >= MaxLevel; }

        /// A custom number as players read it, which for a chance is in percent.
        float GetShownCustomValue(std::size_t index, int level) const;

        /// Visits (type, stat) in the order they are shown: weapon stats, the others, then character stats.
        void EachStat(const auto& visit) const {
            for (const auto& [type, stat] : WeaponStats) visit(type, stat);
            for (const auto& [type, stat] : OtherBuffStats) visit(type, stat);
            for (const auto& [type, stat] : CharacterStats) visit(type, stat);
        }

        void Read(Engine::ConfigReader& in);
    };

    CurrencyType PowerupCardCurrency = CurrencyType::Diamond;

    // Of an offer, before the hero's bonuses.
    int DefaultQuantity = 3;
    int DefaultReRollTimes = 1;

    /// There are this many card slots, and one more for each slot level.
    int DefaultActiveCardQuantity = 2;
    int ActiveCardQuantityMaxLevel = 7;
    FullIncrementStat ActiveCardIncrementCost;

    int Get1CardCost = 0;
    int Get10CardsCost = 0;

    /// The copies that a card's next level takes.
    FullIncrementStat PowerupCardLevelUpQuantityCost;

    /// The part of 0 to 100 that each rarity holds, both ends included. Where two meet, the earlier one wins.
    FlatMap<RarityType, Vec2> PowerupRarityChances;
    FlatMap<RarityType, FullIncrementStat> LevelUpCosts;
    FlatMap<PowerupType, PowerupBaseStats> PowerupStats;

    void Read(Engine::ConfigReader& in);
};

} // namespace MyScript
