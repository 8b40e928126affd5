/*
 * Declares the messages about the inventory, most of them pairing the item concerned with the list
 * it belongs to or has left. The item is held by shared pointer, but the list is only a reference
 * to the publisher's vector, so a handler that needs the list later must copy it.
 */
#pragma once

#include "engine/base/EventBus.h"
#include "game/config/Forward.h"

namespace MyScript::Events {

/// Carries the new maximum.
struct InventoryCurrentEquippedWeightChanged : Engine::Event<InventoryCurrentEquippedWeightChanged> {
    int CurrentEquippedWeight;
};

struct InventoryItemEquipped : Engine::Event<InventoryItemEquipped> {
    // The word class is needed because the member has the same name as its type and hides it.
    std::shared_ptr<class InventoryItem> InventoryItem;
    const std::vector<std::shared_ptr<class InventoryItem>>& EquippedItems;
};

struct InventoryItemUnequipped : Engine::Event<InventoryItemUnequipped> {
    std::shared_ptr<class InventoryItem> InventoryItem;
    const std::vector<std::shared_ptr<class InventoryItem>>& EquippedItems;
};

struct InventoryItemAdded : Engine::Event<InventoryItemAdded> {
    std::shared_ptr<class InventoryItem> InventoryItem;
    const std::vector<std::shared_ptr<class InventoryItem>>& InventoryItems;
};

struct InventoryItemRemoved : Engine::Event<InventoryItemRemoved> {
    std::shared_ptr<class InventoryItem> InventoryItem;
    const std::vector<std::shared_ptr<class InventoryItem>>& InventoryItems;
};

struct PlayerOnItemEquippedMaxHealthChanged : Engine::Event<PlayerOnItemEquippedMaxHealthChanged> {
    // Both values travel together, so a handler can work out the difference without remembering
    // the earlier maximum.
    float MaxHealthBefore;
    float MaxHealthAfter;
    std::shared_ptr<class InventoryItem> Item;
};

} // namespace MyScript::Events
