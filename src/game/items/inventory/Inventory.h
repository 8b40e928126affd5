#pragma once

#include "engine/scene/Component.h"
#include "game/items/inventory/InventoryItem.h"

namespace MyScript {

/// What the hero owns during a run: each item is either carried or equipped.
/// Every change has a check that changes nothing. A change that its check refuses shows the error and does nothing
/// else.
class Inventory final : public Engine::Singleton<Inventory> {
public:
    using Item = std::shared_ptr<InventoryItem>;
    using Items = std::vector<Item>;

    /// The carried items, in order of arrival.
    static const Items& InventoryItems() { return Instance()._inventoryItems; }
    static const Items& EquippedItems() { return Instance()._equippedItems; }

    /// The hero weapon that was added last in this run, if any.
    static const Item& ClassItem() { return Instance()._classItem; }

    static bool IsItemEquipped(const InventoryItem& item);
    static bool HasEquippedItem(ItemName name);

    static ErrorType CanAddItem(const ItemBaseStatsSo* itemStatsSo);
    static ErrorType CanEquipItem(const Item& item);
    static ErrorType CanUnequipItem(const Item& item);

    /// Null when refused. Starting items are equipped at once, and so are all others if the settings say so.
    static Item AddItem(const ItemBaseStatsSo& itemStatsSo, ItemSourceType itemSourceType, int level);

    // By value, since the item may come from one of the lists that these change.
    static void EquipItem(Item item);
    static void UnequipItem(Item item);

    /// An equipped item is unequipped first.
    static void RemoveItem(Item item);

private:
    void OnEnable() override;

    void Reset();

    Items _inventoryItems;
    Items _equippedItems;
    Item _classItem;
};

} // namespace MyScript
