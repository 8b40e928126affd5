#pragma once

#include "game/items/inventory/InventoryItemUIReference.h"
#include "game/items/inventory/InventoryPanel.h"

namespace MyScript {

/// The inventory's panel and its button. Opening the panel during a fight pauses the game until it is hidden again.
class InventoryUI final : public Engine::Singleton<InventoryUI> {
public:
    /// The slot of the panel, the gallery, the starting items and the rewards.
    static const Engine::Prefab<InventoryItemUIReference>& InventoryItemTemplate() { return Instance()._slotTemplate; }

    /// An empty slot, behind those of the items that the hero has.
    InventoryItemUIReference& GetAvailableInventoryUIReference();

    void OnInventoryButtonPressed();

    InventoryPanel Panel;

private:
    void OnCreate() override;
    void OnEnable() override;

    void Hide();
    void HideWithButton();
    void SetHighlighted(bool isHighlighted);
    void UpdateWeightText();
    void UpdateEmptySlots();

    Engine::Prefab<InventoryItemUIReference> _slotTemplate = InventoryItemUIReference::MakeTemplate();
    std::vector<Ref<Node>> _emptySlots;
};

} // namespace MyScript
