/*
 * Builds the item slot and fills it for an owned item, a reward or a bare definition. Each
 * UpdateUI passes its own tap and hold actions to Fill, which clears the slot first, so nothing
 * from the last item remains. Tapping an owned item equips or unequips it and holding opens the
 * popup; a reward reacts only to holding, and a definition opens the popup either way.
 */
#include "game/items/inventory/InventoryItemUIReference.h"

#include "game/core/ui/FocusImageReference.h"
#include "game/core/ui/IconRarityReference.h"
#include "game/items/ItemManager.h"
#include "game/items/detail/ItemDetailModal.h"
#include "game/items/inventory/Inventory.h"

namespace MyScript {

using namespace Engine;

namespace {

constexpr float SlotSize = 84.0f;
constexpr float SlotRadius = 16.0f;

} // namespace

Prefab<InventoryItemUIReference> InventoryItemUIReference::MakeTemplate() {
    const auto build = [](Node& node) {
        auto& button =
            Ui::CardButton(node, Ui::Self, {.Width = SlotSize, .Height = SlotSize, .Padding = 0}, Flow::Stack);
        button.Skin = {.Fill = Palette::Night, .Radius = SlotRadius};

        auto& slot = node.Add<InventoryItemUIReference>();
        slot.Button = button;
        slot.IconRarityReference = IconRarityReference::Build(button, "IconRarityReference", SlotSize);

        const auto& marks = FocusImageReference::Build(button, SlotRadius);
        slot.SelectedObj = marks.SelectedObj;
        slot.EquippedObj = marks.EquippedObj;

        slot.LevelText =
            Ui::Value(button, "LevelText", {}, Theme::Hud, {.Anchor = Anchor::BottomRight, .Offset = {-7, -9}});
        slot.LevelObj = slot.LevelText->GetNode();

        // Connected once for the slot's whole life. It looks up the current action at each tap, so
        // refilling only has to replace _onTap. A press that has counted as a hold doesn't also
        // count as a tap.
        button.OnClick.Connect(slot, [&slot] {
            // A copy, because the tap may refill this very slot.
            if (const auto onTap = slot._onTap; onTap && !slot.HasHeld()) onTap();
        });
    };
    return {"ItemSlot", build};
}

// Hides both marks too, so a caller that wants one must set it after Fill.
void InventoryItemUIReference::Clear() {
    for (Node* part : {IconRarityReference->Obj, LevelObj, SelectedObj, EquippedObj}) part->SetActive(false);
    GetNode().SetName("EmptySlot");
    Button->IgnoresPointer = true;
    _onTap = OnHoldStart = nullptr;
}

// Either action may be null. They are stored last, because Clear resets both.
void InventoryItemUIReference::Fill(const ItemBaseStatsSo& itemStatsSo, int level, std::function<void()> onTap,
                                    std::function<void()> onHold) {
    Clear();
    GetNode().SetName(fmt::format("{}Slot", itemStatsSo.ItemEnumName));
    IconRarityReference->UpdateUI(itemStatsSo);
    LevelObj->SetActive(true);
    LevelText->SetText(std::to_string(level));
    Button->IgnoresPointer = false;
    _onTap = std::move(onTap);
    OnHoldStart = std::move(onHold);
}

void InventoryItemUIReference::UpdateUI(InventoryItem& item) {
    const Ref<InventoryItem> owned = item;
    // Equipped or not is decided at the moment of the tap, not when the slot was filled.
    // shared_from_this needs the item to be held by a shared pointer then.
    const auto toggle = [owned] {
        (Inventory::IsItemEquipped(*owned) ? Inventory::UnequipItem : Inventory::EquipItem)(owned->shared_from_this());
    };
    Fill(item.Definition(), item.ItemStats->Level(), toggle,
         [owned] { ItemDetailModal::Instance().OpenDetailModal(*owned); });
    EquippedObj->SetActive(Inventory::IsItemEquipped(item));
    SelectedObj->SetActive(ItemDetailModal::CurrentSelectedInventoryItem() == &item);
}

void InventoryItemUIReference::UpdateUI(const ItemRewardsStats::Stats& reward) {
    if (reward.Item == ItemName::None) return Clear();
    // The reward is captured by copy, so the caller's own may go away while the slot is in use.
    Fill(ItemManager::GetItemStatsSo(reward.Item), reward.Level, nullptr,
         [this, reward] { ItemDetailModal::Instance().OpenDetailModal(reward, *this); });
}

void InventoryItemUIReference::UpdateUI(const ItemBaseStatsSo& itemStatsSo) {
    // The definition is captured by reference and must live as long as the slot shows it.
    const auto open = [this, &itemStatsSo] { ItemDetailModal::Instance().OpenDetailModal(itemStatsSo, *this, 1); };
    Fill(itemStatsSo, 1, open, open);
    // Has to follow Fill, which turns the level on.
    LevelObj->SetActive(false);
}

} // namespace MyScript
