#pragma once

#include "game/items/ItemStats.h"

namespace MyScript {

class InventoryItemUIReference;

/// An item in the inventory. It stays good for whoever still holds it after it has left.
class InventoryItem final : public Engine::Object, public std::enable_shared_from_this<InventoryItem> {
public:
    InventoryItem(const ItemBaseStatsSo& itemStatsSo, InventoryItemUIReference& uiReference, int level);

    const ItemBaseStatsSo& Definition() const { return ItemStats->ItemStatsSo; }

    /// Writes its shares to the stat registries: its bonuses when it is equipped, and 0 when it is not.
    void UpdateGlobalStats() const;

    /// Gives its slot back, and closes the popup if that shows it.
    void Remove();

    const std::shared_ptr<class ItemStats> ItemStats;
    Ref<InventoryItemUIReference> UIReference;

    /// Only while it is an equipped weapon.
    Ref<Node> WeaponObject;

    /// Until a fight next begins or ends. The health that a new item brings comes filled.
    bool IsNewItem = true;
};

} // namespace MyScript
