#pragma once

#include "engine/scene/Pool.h"
#include "game/config/RewardTables.h"
#include "game/config/SharedRecords.h"
#include "game/config/characters/CharacterStatsSo.h"
#include "game/config/stats/FullIncrementStat.h"

namespace MyScript {

/// One hero. Its stat lists are walked in the order of the file: for (const auto& [statType, value] : list).
struct PlayerStatsSo : CharacterStatsSo {
    struct BuffStats {
        FlatMap<WeaponStatType, float> BonusWeaponBuffStats;
        FlatMap<CharacterStatType, float> BonusCharacterBuffStats;
        FlatMap<OtherBuffStatType, float> BonusOtherBuffStats;

        void Read(Engine::ConfigReader& in);
    };

    /// Percentages by which everything that adds to a stat counts more, or less.
    struct StatModificationStats {
        FlatMap<WeaponStatType, float> WeaponStats;
        FlatMap<OtherBuffStatType, float> OtherBuffStats;
        FlatMap<CharacterStatType, float> CharacterStats;

        void Read(Engine::ConfigReader& in);
    };

    struct InventoryStats {
        bool UseDefaultWeight = true;
        FullIncrementStat WeightStat;
    };

    Sprite Icon;
    CharacterType Type = CharacterType::None;
    std::vector<ItemType> CantUseItemTypes;
    Engine::Prefab<Player> HeroTemplate;
    ItemRewardsStats StartingItems;
    struct PowerupBaseStats PowerupBaseStats;
    BuffStats BuffStat;
    StatModificationStats StatModification;
    InventoryStats Inventory;
    int FreeRefreshShopCountPerRoom = 0;
    int ReviveTimes = 0;

    /// A hero without one still has `DashStats`, since the tutorial lends the button to everyone.
    bool HasDash = true;
    DashBaseStats DashStats;

    /// Percent of weapon damage for each stack, and the seconds that the stacks outlast the latest one.
    float WitchDamageConversionRate = 0.0f;
    float WitchDamageDuration = 0.0f;

    // Percent of weapon damage for each point of armour, point of block chance, weapon held, point of bonus health
    // and point of bonus range.
    float DwarfDamageConversionRate = 0.0f;
    float KnightDamageConversionRate = 0.0f;
    float LyraDamageConversionRate = 0.0f;
    float BarbarianDamageConversionRate = 0.0f;
    float ElfDamageConversionRate = 0.0f;

    /// Every hero, once each. A spawned hero points at its entry, so keep the table for the length of the game.
    static FlatMap<CharacterType, PlayerStatsSo> LoadAll();

    void Read(Engine::ConfigReader& in);
};

} // namespace MyScript
