/*
 * Shows one item's details in a shared modal, opened from the inventory, the shop, the character
 * selection or the gallery. Each OpenDetailModal overload first calls Open, which clears the
 * previous selection, records the state and fills the common parts, and only then sets what is
 * special to its source. The selection fields tell the buttons what to act on. Changing the
 * preview level or the lock simply opens the modal again, so there is no separate refresh.
 */
#include "game/items/detail/ItemDetailModal.h"

#include <fmt/ranges.h>

#include "game/core/Events.h"
#include "game/core/GetManager.h"
#include "game/core/services/SoundManager.h"
#include "game/core/ui/ButtonReferences.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/dungeon/economy/shop/ShopManager.h"
#include "game/frontend/SettingManager.h"
#include "game/items/ItemManager.h"
#include "game/items/detail/ItemStatRows.h"
#include "game/items/inventory/Inventory.h"
#include "game/items/inventory/InventoryItemUIReference.h"
#include "game/progression/experience/ExperienceManager.h"

namespace MyScript {
namespace {

// Depends on the item's level as well as its cost, so it is worked out anew for each display and
// each sale.
int RefundOf(const InventoryItem& item) {
    return ShopManager::GetItemRefundCost(item.Definition().Cost, item.ItemStats->Level());
}

// Asked when the modal opens and not at the click. The listener for the shop's closing in OnEnable
// shuts the modal, so the button does not outlast the shop.
bool CanSell(const InventoryItem& item) {
    return ShopManager::IsOpen() && !item.Definition().Is(ItemType::Special) && !SettingManager::IsAdjustingUI();
}

std::string TypesText(const ItemBaseStatsSo& item) {
    std::vector<std::string> names;
    for (const ItemType type : item.Types)
        names.push_back(Engine::Localization::Translate(ItemManager::GetItemTypeLocalizeText(type)));
    return fmt::to_string(fmt::join(names, ", "));
}

} // namespace

void ItemDetailModal::OnCreate() {
    Panel.DimmedButton->OnClick.Connect(*this, [this] { CloseDetailModal(); });
    Panel.CloseButton->OnClick.Connect(*this, [this] { CloseDetailModal(); });
    // Both fields are set whenever these buttons are on show, since Open reveals them for the
    // gallery alone. No limit is tested here: the gallery overload disables the button at either
    // end of the range.
    Panel.LevelInfoMinusButton->OnClick.Connect(*this, [this] { OpenDetailModal(*_item, *_markedSlot, _level - 1); });
    Panel.LevelInfoPlusButton->OnClick.Connect(*this, [this] { OpenDetailModal(*_item, *_markedSlot, _level + 1); });
    Panel.SellButtonReference->Button->OnClick.Connect(*this, [this] {
        if (_inventoryItem) SellItem(*_inventoryItem);
    });
    Panel.LockButton->OnClick.Connect(*this, [this] {
        if (!_shopItem) return;
        _shopItem->SetLock(!_shopItem->IsLock());
        // Opening again after the change redraws the label and icon. The argument is bound to the
        // shop item itself, so it survives Open emptying _shopItem.
        OpenDetailModal(*_shopItem);
    });
}

void ItemDetailModal::OnEnable() {
    Listen<Events::GameManagerResetGame>([this] { CloseDetailModal(); });

    // The endless mode closes the shop by the clock, and nothing is sold after that.
    Listen<Events::ShopOnShopClosed>([this] {
        // The gallery and the character selection do not depend on the shop, so their details stay
        // open.
        if (_currentState == State::Inventory || _currentState == State::Shop) CloseDetailModal();
    });
}

void ItemDetailModal::OpenDetailModal(InventoryItem& inventoryItem) {
    const ItemStats& stats = *inventoryItem.ItemStats;
    Open(State::Inventory, stats.ItemStatsSo, stats.Level(), &stats);
    // Has to follow Open, which empties this field and hides the sell button.
    _inventoryItem = inventoryItem;
    Mark(*inventoryItem.UIReference);
    Panel.SellButtonReference->SetActive(CanSell(inventoryItem));
    Panel.SellButtonReference->ValueText->SetText(std::to_string(RefundOf(inventoryItem)));
}

void ItemDetailModal::OpenDetailModal(ShopItem& shopItem) {
    Open(State::Shop, shopItem.ItemBaseStatsSo, shopItem.Level);
    _shopItem = shopItem;
    shopItem.SetSelected(true);
    // The label and icon name what a click will do, not the present state: a locked item offers
    // Unlock.
    Panel.LockButton->Label->SetTerm(shopItem.IsLock() ? "General/Unlock" : "General/Lock");
    Panel.LockButton->Icon->Sprite = shopItem.IsLock() ? Engine::Icons::Unlock : Engine::Icons::Lock;
}

void ItemDetailModal::OpenDetailModal(const ItemRewardsStats::Stats& startingItemStats,
                                      InventoryItemUIReference& uiReference) {
    // No owned item is passed, so the experience shown is that of a fresh one.
    Open(State::CharacterSelection, ItemManager::GetItemStatsSo(startingItemStats.Item), startingItemStats.Level);
    Mark(uiReference);
}

void ItemDetailModal::OpenDetailModal(const ItemBaseStatsSo& itemBaseStatsSo, InventoryItemUIReference& uiReference,
                                      int level) {
    Open(State::AllItemInfo, itemBaseStatsSo, level);
    Mark(uiReference);
    Panel.LevelInfoLevelText->SetText(std::to_string(level));
    // At level 1 only plus works, and at MaxPreviewLevel only minus. This is what keeps the
    // handlers in OnCreate within the range.
    Panel.LevelInfoMinusButton->IsInteractable = level > 1;
    Panel.LevelInfoPlusButton->IsInteractable = level < MaxPreviewLevel;
}

// Does no harm to a closed modal, so the reset listener need not ask whether it is open.
void ItemDetailModal::CloseDetailModal() {
    Panel.ModalObj->SetActive(false);
    ClearSelection();
    _currentState = State::None;
}

void ItemDetailModal::SellItem(InventoryItem& inventoryItem) {
    // Priced first, because taking the item off may change prices.
    const int refund = RefundOf(inventoryItem);
    // The shared pointer passed in keeps the item alive during the call. Nothing below reads the
    // item, which may be gone by then.
    Inventory::RemoveItem(inventoryItem.shared_from_this());
    CurrencyManager::AddCurrency(CurrencyType::Bronze, static_cast<float>(refund), CurrencySourceType::SellItem);
    SoundManager::PlaySound(SoundType::ItemSell);
}

void ItemDetailModal::Open(State state, const ItemBaseStatsSo& item, int level, const ItemStats* owned) {
    // Comes first, so that the old slot or shop row loses its highlight before a new one is
    // marked.
    ClearSelection();
    _currentState = state;
    // A plain pointer is enough, because definitions stay in place for as long as the scene does.
    _item = &item;
    _level = level;

    Panel.ModalObj->SetActive(true);
    ShowCard(item, level);
    ShowExperience(item, owned);
    ShowItemStatRows(*Panel.StatContentTransform, item, level, owned);
    // Hidden for every source; the inventory overload alone shows it again, if the item can be
    // sold.
    Panel.SellButtonReference->SetActive(false);
    Panel.LockButton->SetShown(state == State::Shop);
    Panel.LevelInfoObj->SetActive(state == State::AllItemInfo);
}

void ItemDetailModal::ShowCard(const ItemBaseStatsSo& item, int level) {
    Panel.NameText->SetTerm(item.NameTerm());
    Panel.RarityLocalize->SetTerm(GetManager::RarityTerm(item.RarityType));
    Panel.RarityLocalize->Skin.Fill = Panel.Card->Skin.Edge = GetManager::RarityColor(item.RarityType);
    Panel.IconRarityReference->UpdateUI(item);
    Panel.TypeText->SetText(TypesText(item));
    Panel.LevelText->SetText(std::to_string(level));
    Panel.WeightText->SetText(std::to_string(item.Weight));
}

void ItemDetailModal::ShowExperience(const ItemBaseStatsSo& item, const ItemStats* owned) {
    Panel.ExperienceSlider->SetShown(item.HasLevelUpProgression());
    // The experience stats are dereferenced below, so items without a progression must leave here.
    if (!item.HasLevelUpProgression()) return;

    const int current = owned ? owned->CurrentExperience() : 0;
    // Uses the experience level, which can differ from the item's level. An item that is not owned
    // counts as level 1 with 0 experience.
    const int needed =
        ExperienceManager::GetLevelExperience(owned ? owned->CurrentLevel() : 1, *item.ExperienceStatsSo);
    Panel.ExperienceText->SetText(fmt::format("{} / {}", current, needed));
    // Cast before dividing, as whole numbers would give 0 until the bar is full: 30 of 120 gives
    // 0.25.
    Panel.ExperienceSlider->SetValue(static_cast<float>(current) / static_cast<float>(needed));
}

void ItemDetailModal::Mark(InventoryItemUIReference& slot) {
    _markedSlot = slot;
    slot.SelectedObj->SetActive(true);
}

void ItemDetailModal::ClearSelection() {
    _inventoryItem = nullptr;
    // The field is emptied before the slot is touched, and a slot that no longer exists is
    // skipped. _item and _level are kept, as Open overwrites them.
    if (auto* slot = std::exchange(_markedSlot, nullptr).Get()) slot->SelectedObj->SetActive(false);
    if (auto* row = std::exchange(_shopItem, nullptr).Get()) row->SetSelected(false);
}

} // namespace MyScript
