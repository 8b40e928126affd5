#pragma once

#include "game/config/items/ItemBaseStatsSo.h"
#include "game/items/AllItemsPanel.h"

namespace MyScript {

/// The catalogue of items, the random draws from it, and the gallery that shows it.
/// A definition stays where it is for as long as the scene does.
class ItemManager final : public Engine::Singleton<ItemManager> {
public:
    using Definitions = std::vector<const ItemBaseStatsSo*>;

    ItemManager();

    /// In catalogue order.
    static const Definitions& Catalogue() { return Instance()._catalogue; }

    /// Throws for `None`.
    static const ItemBaseStatsSo& GetItemStatsSo(ItemName name);
    static std::string GetItemName(ItemName name) { return GetItemStatsSo(name).Name(); }
    static std::string GetItemTypeLocalizeText(ItemType type) { return fmt::format("Item/Type/{}", type); }

    /// The commonest first.
    static Definitions ItemTypeStatsSo(ItemType type);

    // Special and unique items are never drawn. A rarity that is used up gives way to the one below, and when there
    // is nothing to draw the result is the catalogue's first item.
    static const ItemBaseStatsSo& GetRandomItemStatsSo(RarityType rarityType, const Definitions& ignoreTypes = {});
    static const ItemBaseStatsSo& GetRandomItemStatsSo(ItemRewardType itemRewardType,
                                                       const Definitions& ignoreTypes = {});

    // By the shop's odds.
    static int GetRandomItemLevel();
    static RarityType GetRandomItemRarity();

    AllItemsPanel Panel;
    ItemExperiencePanel ExperiencePanel;

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnAllItemInfoButtonClicked();

    std::vector<std::unique_ptr<ItemBaseStatsSo>> _itemStatsSOs;
    Definitions _catalogue;
};

} // namespace MyScript
