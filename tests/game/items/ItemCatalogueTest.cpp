/*
 * Checks the random choices of `ItemManager` against the real catalogue: items by rarity or reward
 * type, with a list of items to ignore, and levels and rarities rolled from the shop's ranges.
 * `ItemsFrom` builds the ignore lists that empty the upper rarities and so force the fallbacks.
 */
#include <set>

#include "game/dungeon/economy/shop/ShopManager.h"
#include "game/items/ItemRun.h"

namespace MyScript {
namespace {

ItemManager::Definitions ItemsFrom(RarityType lowest, bool withHeroWeapons) {
    ItemManager::Definitions items = ItemManager::Catalogue();
    // Compares enumerators, so `RarityType` has to stay in rising order.
    std::erase_if(items, [&](const auto* item) {
        return item->RarityType < lowest || (item->IsHeroWeapon() && !withHeroWeapons);
    });
    return items;
}

TEST(ItemCatalogue, EveryItemIsNamedAndAllButHeroWeaponsCanBeDrawnByRarity) {
    TestGame game;
    std::set<ItemName> drawn;
    for (const RarityType rarity : Engine::Members<RarityType>()) {
        // Enough draws that an item missing from the set is very unlikely to be mere chance.
        for (int draw = 0; draw < 300; ++draw) {
            const ItemBaseStatsSo& item = ItemManager::GetRandomItemStatsSo(rarity);
            ASSERT_EQ(item.RarityType, rarity);
            drawn.insert(item.ItemEnumName);
        }
    }
    for (const ItemBaseStatsSo* item : ItemManager::Catalogue()) {
        EXPECT_TRUE(Engine::Localization::HasTerm(item->NameTerm())) << item->NameTerm();
        // Exactly one of the two must hold: an item was drawn, or it is a hero weapon.
        EXPECT_NE(drawn.contains(item->ItemEnumName), item->IsHeroWeapon()) << item->NameTerm();
    }
}

TEST(ItemCatalogue, ADrawFallsToALowerRarityAndInTheEndToTheFirstItem) {
    TestGame game;
    const auto draw = [](const ItemManager::Definitions& ignored) {
        return &ItemManager::GetRandomItemStatsSo(RarityType::Mythical, ignored);
    };
    const ItemBaseStatsSo* first = ItemManager::Catalogue().front();

    EXPECT_EQ(draw(ItemsFrom(RarityType::Legendary, true))->RarityType, RarityType::Epic);
    // Hero weapons are not ignored here, so the upper rarities do not count as empty and the draw
    // does not fall to Epic. As they cannot be drawn either, the first item is given.
    EXPECT_EQ(draw(ItemsFrom(RarityType::Legendary, false)), first) << "only hero weapons are left";
    EXPECT_EQ(draw(ItemManager::Catalogue()), first);
    EXPECT_EQ(first->RarityType, RarityType::Common);

    for (int i = 0; i < 100; ++i) {
        const ItemBaseStatsSo& weapon = ItemManager::GetRandomItemStatsSo(ItemRewardType::RandomWeapon, {first});
        ASSERT_TRUE(weapon.IsWeapon() && !weapon.IsHeroWeapon() && &weapon != first) << weapon.NameTerm();
    }
}

TEST(ItemCatalogue, ARollTakesTheLastRangeThatHoldsItOrElseTheFirst) {
    TestGame game;
    // A range of 0 to 100 holds any roll and the others hold none, which makes the outcome
    // certain. The index of the last match decides: index 2 gives level 3 and the third rarity.
    const struct {
        std::vector<Vec2> ranges;
        int level;
        RarityType rarity;
    } cases[] = {
        {{{0, 100}, {0, 100}}, 2, RarityType::Uncommon},
        {{{0, 100}, {-2, -1}, {0, 100}, {101, 102}}, 3, RarityType::Rare},
        {{{101, 102}, {101, 102}}, 1, RarityType::Common},
        {{}, 1, RarityType::Common},
    };
    ShopStatsSO& shop = ShopManager::Instance().StatsSo;
    for (const auto& [ranges, level, rarity] : cases) {
        shop.LevelPossibilities = shop.RarityPossibilities = ranges;
        EXPECT_EQ(ItemManager::GetRandomItemLevel(), level);
        EXPECT_EQ(ItemManager::GetRandomItemRarity(), rarity);
    }
}

} // namespace
} // namespace MyScript
