#pragma once

#include "game/config/RewardTables.h"
#include "game/items/detail/ItemDetailPanel.h"

namespace MyScript {

class InventoryItemUIReference;

/// The popup that tells all about one item. Whatever opened it stays marked until it closes. It pauses nothing.
class ItemDetailModal final : public Engine::Singleton<ItemDetailModal> {
public:
    enum class State { None = 0, Inventory = 5, Shop = 10, CharacterSelection = 15, AllItemInfo = 20 };

    static constexpr int MaxPreviewLevel = 5;

    static State CurrentState() { return Instance()._currentState; }
    static InventoryItem* CurrentSelectedInventoryItem() { return Instance()._inventoryItem; }

    /// With a button to sell it while the shop is open.
    void OpenDetailModal(InventoryItem& inventoryItem);

    /// With a button to lock the row.
    void OpenDetailModal(ShopItem& shopItem);

    void OpenDetailModal(const ItemRewardsStats::Stats& startingItemStats, InventoryItemUIReference& uiReference);

    /// With buttons to see it at other levels.
    void OpenDetailModal(const ItemBaseStatsSo& itemBaseStatsSo, InventoryItemUIReference& uiReference, int level);

    void CloseDetailModal();

    /// Pays what the sell button shows.
    static void SellItem(InventoryItem& inventoryItem);

    ItemDetailPanel Panel;

private:
    void OnCreate() override;
    void OnEnable() override;

    void Open(State state, const ItemBaseStatsSo& item, int level, const ItemStats* owned = nullptr);
    void ShowCard(const ItemBaseStatsSo& item, int level);
    void ShowExperience(const ItemBaseStatsSo& item, const ItemStats* owned);
    void Mark(InventoryItemUIReference& slot);
    void ClearSelection();

    State _currentState = State::None;
    const ItemBaseStatsSo* _item = nullptr;
    int _level = 1;
    Ref<InventoryItem> _inventoryItem;
    Ref<ShopItem> _shopItem;
    Ref<InventoryItemUIReference> _markedSlot;
};

} // namespace MyScript
