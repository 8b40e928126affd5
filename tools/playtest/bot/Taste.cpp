/*
 * Puts numbers on powerups and items, and picks an outfit by them. The ratings read the live game:
 * the weapons worn, the powerup levels, the weight limit and the player's banned item types, so
 * the same thing can be worth more or less later in a run. Powerups and gear are on separate
 * scales that are not comparable. The shopper compares whole outfits by summed worth, so a change
 * to the gear constants also shifts what its smallest gain means.
 */
#include "playtest/bot/Taste.h"

#include "game/characters/player/Player.h"
#include "game/core/GetManager.h"
#include "game/core/KorvUtils.h"
#include "game/items/inventory/Inventory.h"
#include "game/items/inventory/InventoryStats.h"
#include "game/progression/powerups/PowerupManager.h"

namespace Playtest::Taste {

using namespace MyScript;

namespace {

using enum PowerupType;

// For a powerup that is in neither table below.
constexpr float PlainWorth = 3.0f;
const FlatMap<PowerupType, float> PowerupWorths{{AttackDamage, 8},
                                                {AttackSpeed, 8},
                                                {Restoration, 9},
                                                {LifeSteal, 9},
                                                {EnemyHealth, 8},
                                                {DamageReductionPercentage, 8},
                                                {MaximumHealth, 7},
                                                {Armor, 6},
                                                {CriticalChance, 6},
                                                {EnemyAttackDamage, 6},
                                                {FlatDamageReduction, 6},
                                                {Invulnerable, 6},
                                                {BlockChance, 5},
                                                {CriticalDamage, 4},
                                                {Range, 4},
                                                {MovementSpeed, 4},
                                                {ExperienceBonus, 4},
                                                {GoldGiver, 2}};

/// These are worth something only to the weapons that they name.
constexpr float WeaponPowerupWorth = 9.0f;
// This table is looked up first, so a type listed here would ignore an entry in PowerupWorths.
const FlatMap<PowerupType, ItemType> WeaponPowerups{{MeleeFavor, ItemType::MeleeWeapon},
                                                    {RangedFavor, ItemType::RangeWeapon},
                                                    {GreaterSword, ItemType::Sword},
                                                    {GreaterHammer, ItemType::Hammer},
                                                    {GreaterAxe, ItemType::Axe},
                                                    {GreaterDagger, ItemType::Dagger},
                                                    {GreaterProjectileBook, ItemType::ProjectileBook},
                                                    {GreaterLightningBook, ItemType::LightningBook},
                                                    {GreaterBeamBook, ItemType::BeamBook}};

/// Each level that it already has makes a powerup this much less tempting, which keeps a build rounded.
constexpr float Boredom = 0.9f;

// An item's worth. A plain weapon is as good as six cheap trinkets, and the hero's own is never taken off.
constexpr float WorthPerDamage = 10.0f;
// The root flattens dear items: four times the cost is only twice the worth. A cost of 100 gives
// 100 at level 1, and 160 at level 3, since two levels add 0.3 each.
constexpr float WorthPerRootOfCost = 10.0f;
constexpr float WorthPerLevel = 0.3f;
// The shopper sells the piece of least worth, so the size of this also puts the hero's weapon last
// in line for a sale.
constexpr float HeroWeaponWorth = 10000.0f;

// The share of worn weapons that are of this type. With a sword and an axe on, Sword gives 0.5,
// and GreaterSword starts from 9 * 0.5 = 4.5. With no weapon worn, the floor of 1 under the
// division makes it 0 rather than 0 / 0.
float ShareOfWeapons(ItemType type) {
    float weapons = 0.0f;
    float matching = 0.0f;
    for (const auto& item : Inventory::EquippedItems()) {
        if (!item->Definition().IsWeapon()) continue;
        ++weapons;
        if (item->Definition().Is(type)) ++matching;
    }
    return matching / std::max(weapons, 1.0f);
}

} // namespace

float WorthOf(PowerupType powerup) {
    const ItemType* weapon = WeaponPowerups.Find(powerup);
    const float worth =
        weapon ? WeaponPowerupWorth * ShareOfWeapons(*weapon) : PowerupWorths.ValueOr(powerup, PlainWorth);
    // AttackDamage at level 2 is worth 8 * 0.9 * 0.9 = 6.48.
    return worth * std::pow(Boredom, static_cast<float>(PowerupManager::GetPowerupLevel(powerup)));
}

float WorthOf(const Gear& gear) {
    const ItemBaseStatsSo& item = *gear.Definition;
    // Comes before the other cases, so that a banned type is worth 0 even when it is a weapon. It
    // needs a player to exist.
    if (KorvUtils::IsAtLeastOneElementInList(item.Types, GetManager::Player()->PlayerStatsSo->CantUseItemTypes))
        return 0.0f;
    if (item.IsHeroWeapon()) return HeroWeaponWorth;
    if (item.IsWeapon()) {
        const auto stat = [&](WeaponStatType type) { return item.WeaponStats.ValueOr(type).GetStatValue(gear.Level); };
        // Damage of 12 at an attack speed of 1.5 gives 10 * 12 * 1.5 = 180.
        return WorthPerDamage * stat(WeaponStatType::Damage) * stat(WeaponStatType::AttackSpeed);
    }
    return WorthPerRootOfCost * std::sqrt(static_cast<float>(item.Cost)) *
           (1.0f + WorthPerLevel * static_cast<float>(gear.Level - 1));
}

float WorthOf(const std::vector<Gear>& outfit) {
    float worth = 0.0f;
    for (const Gear& gear : outfit) worth += WorthOf(gear);
    return worth;
}

// A greedy pass by worth per unit of weight. Say the limit is 10, and A weighs 6 for 120, B 5 for
// 75, and C 4 for 40, which is 20, 15 and 10 a unit. A goes in and leaves 4, B is too heavy and is
// passed over, and C still fits.
std::vector<Gear> BestOutfit(std::vector<Gear> choice) {
    // The sort has to be stable: on a tie the caller's order decides, and the shopper lists worn
    // gear first so that it stays on. A weight of 0 counts as 1, to avoid dividing by zero.
    std::ranges::stable_sort(choice, std::greater{}, [](const Gear& gear) {
        return WorthOf(gear) / static_cast<float>(std::max(gear.Definition->Weight, 1));
    });

    std::vector<Gear> outfit;
    int spareWeight = InventoryStats::CurrentMaxEquippedWeight();
    for (const Gear& gear : choice) {
        const ItemBaseStatsSo& item = *gear.Definition;
        // Two pieces are the same item when they share a definition, whatever their levels. Other
        // items may be worn twice.
        const bool isDouble = item.Is(ItemType::Unique) && std::ranges::count(outfit, &item, &Gear::Definition) > 0;
        if (isDouble || item.Weight > spareWeight || WorthOf(gear) <= 0.0f) continue;
        outfit.push_back(gear);
        spareWeight -= item.Weight;
    }
    return outfit;
}

} // namespace Playtest::Taste
