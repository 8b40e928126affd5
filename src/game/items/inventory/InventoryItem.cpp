/*
 * Links an item's stats to its slot in the interface and to the global stat registries. The
 * constructor draws the slot and redraws it whenever the level changes, UpdateGlobalStats writes
 * the shares, and Remove cuts the links again.
 */
#include "game/items/inventory/InventoryItem.h"

#include "game/items/detail/ItemDetailModal.h"
#include "game/items/inventory/Inventory.h"
#include "game/items/inventory/InventoryItemUIReference.h"
#include "game/stats/registries/BuffRegistry.h"
#include "game/stats/registries/StatsModification.h"

namespace MyScript {

InventoryItem::InventoryItem(const ItemBaseStatsSo& itemStatsSo, InventoryItemUIReference& uiReference, int level)
    : ItemStats(std::make_shared<class ItemStats>(itemStatsSo, level)), UIReference(uiReference) {
    // Needs ItemStats, which is declared before UIReference and so is ready. No shared pointer
    // owns the item yet, so shared_from_this may be called only later, from the tap.
    UIReference->UpdateUI(*this);
    ItemStats->OnLevelChanged.Connect(*this, [this] { UIReference->UpdateUI(*this); });
}

void InventoryItem::UpdateGlobalStats() const {
    const bool isEquipped = Inventory::IsItemEquipped(*this);
    const auto write = [&](const auto& table, auto updateItemCache) {
        // Zeros are written and not skipped, so that a bonus of 5 from when the item was equipped
        // is overwritten.
        for (const auto& [type, value] : table) updateItemCache(ItemStats->ItemID, type, isEquipped ? value : 0.0f);
    };

    const auto& tables = ItemStats->Tables();
    write(tables.BuffStats, WeaponBuffStats::UpdateItemCache);
    write(tables.CharacterStats, CharacterStats::UpdateItemCache);
    write(tables.OtherBuffStats, OtherBuffStats::UpdateItemCache);
    write(tables.ModificationWeaponStats, StatsModification::UpdateItemCache<WeaponStatType>);
    write(tables.ModificationCharacterStats, StatsModification::UpdateItemCache<CharacterStatType>);
    write(tables.ModificationOtherBuffStats, StatsModification::UpdateItemCache<OtherBuffStatType>);
}

void InventoryItem::Remove() {
    if (ItemDetailModal::CurrentSelectedInventoryItem() == this) ItemDetailModal::Instance().CloseDetailModal();
    // Must come before the slot is given up, since the handler uses UIReference, which is null
    // afterwards.
    ItemStats->OnLevelChanged.Disconnect(*this);
    ItemStats->UnregisterGlobalStatsEvent();
    Engine::Pool::Despawn(*std::exchange(UIReference, nullptr));
}

} // namespace MyScript
