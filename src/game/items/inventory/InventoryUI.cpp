/*
 * Keeps the inventory panel in step with the game: it redraws slots and weight when items or
 * limits change, and shows or hides the panel and its button as shops, dungeons and the tutorial
 * come and go. Filled slots belong to the items, which reach them through their UIReference, while
 * _emptySlots holds just the spare cells that pad the grid. Handlers recompute from InventoryStats
 * instead of adding up changes, so a repeated event does no harm.
 */
#include "game/items/inventory/InventoryUI.h"

#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/core/services/TutorialManager.h"
#include "game/core/time/TimeStop.h"
#include "game/core/ui/BaseHighlighterReference.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/frontend/SettingManager.h"
#include "game/items/inventory/InventoryItem.h"
#include "game/items/inventory/InventoryStats.h"

namespace MyScript {

void InventoryUI::OnCreate() {
    const GameManager::SetUpScope setUp;
    Panel.InventoryObj->Add<TimeStop>(StopTimeType::Inventory, true);
    Panel.InventoryButton->OnClick.Connect(*this, [this] { OnInventoryButtonPressed(); });
    Panel.CloseButton->OnClick.Connect(*this, [this] {
        if (!SettingManager::IsAdjustingUI()) Hide();
    });
    UpdateEmptySlots();
    UpdateWeightText();
}

void InventoryUI::OnEnable() {
    using namespace Events;
    // Equipping changes both the item's own slot and the total, so one handler serves both
    // directions.
    const auto refill = [this](const auto& change) {
        change.InventoryItem->UIReference->UpdateUI(*change.InventoryItem);
        UpdateWeightText();
    };
    Listen<InventoryItemEquipped>(refill);
    Listen<InventoryItemUnequipped>(refill);
    Listen<InventoryItemAdded>([this] { UpdateEmptySlots(); });
    Listen<InventoryItemRemoved>([this] { UpdateEmptySlots(); });
    Listen<InventoryCurrentEquippedWeightChanged>([this] { UpdateWeightText(); });

    Listen<ShopOnMerchantInteracted>([this] { Panel.InventoryObj->SetActive(true); });
    Listen<ShopOnShopClosed>([this] { Hide(); });
    Listen<DungeonOnRecap>([this] { HideWithButton(); });
    Listen<GameManagerResetGame>([this] { HideWithButton(); });
    Listen<DungeonOnAfterGenerated>([this] {
        // In the tutorial the button waits for the Inventory state below instead.
        if (!DifficultyManager::IsTutorial()) Panel.InventoryButton->SetShown(true);
    });
    Listen<TutorialOnStateChanged>([this](const TutorialOnStateChanged& change) {
        const bool isTaught = change.NewState == TutorialStateType::Inventory;
        if (isTaught) Panel.InventoryButton->SetShown(true);
        SetHighlighted(isTaught);
    });
}

InventoryItemUIReference& InventoryUI::GetAvailableInventoryUIReference() {
    auto& slot = Engine::Pool::Spawn(_slotTemplate, *Panel.InventoryItemsContentTransform);
    // With 7 items owned the new slot takes index 7, behind the items' slots at 0 to 6 and ahead
    // of the spare cells.
    slot.GetNode().SetSiblingIndex(InventoryStats::CurrentInventorySlot());
    slot.Clear();
    return slot;
}

void InventoryUI::OnInventoryButtonPressed() {
    if (SettingManager::IsAdjustingUI()) return;
    Panel.InventoryObj->SetActive(!Panel.InventoryObj->IsActiveSelf());

    SetHighlighted(false);
    // Only a press made while the tutorial is at this very step moves it on.
    if (TutorialManager::CurrentState() == TutorialStateType::Inventory)
        TutorialManager::TriggerTutorial(TutorialStateType::InventoryUI);
}

void InventoryUI::Hide() {
    Panel.InventoryObj->SetActive(false);
}

void InventoryUI::HideWithButton() {
    Hide();
    Panel.InventoryButton->SetShown(false);
}

void InventoryUI::SetHighlighted(bool isHighlighted) {
    Panel.InventoryButtonHighlighterReference->SetActive(isHighlighted);
    Panel.InventoryButtonHighlighterReference->ToggleHighlight(isHighlighted);
}

void InventoryUI::UpdateWeightText() {
    const int weight = InventoryStats::GetCurrentEquippedWeight();
    const int limit = InventoryStats::CurrentMaxEquippedWeight();
    Panel.InventoryEquippedWeightText->SetText(fmt::format("{} / {}", weight, limit));
    Panel.WeightBar->SetValue(static_cast<float>(weight) / static_cast<float>(limit));
    // Reaching the limit already counts as full: 29 of 30 is blue, 30 of 30 is ember.
    Panel.WeightBar->FillColor = weight < limit ? Engine::Palette::Blue : Engine::Palette::Ember;
}

void InventoryUI::UpdateEmptySlots() {
    // With a maximum of 20 and 7 owned, 13 cells are kept. Owning more than the maximum gives 0
    // instead of a negative count, and the loop below then empties the list.
    const int room = std::max(0, InventoryStats::CurrentMaxInventorySlot() - InventoryStats::CurrentInventorySlot());
    for (; std::ssize(_emptySlots) > room; _emptySlots.pop_back()) Engine::Pool::Despawn(*_emptySlots.back());
    while (std::ssize(_emptySlots) < room) {
        auto& slot = GetAvailableInventoryUIReference();
        _emptySlots.emplace_back(slot.GetNode());
    }
}

} // namespace MyScript
