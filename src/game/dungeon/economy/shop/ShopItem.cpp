/*
 * Keeps one stock entry and its row on screen in step: the constructor fills the row from the
 * item, then writes its lock, highlight and buy button, and later calls write to that same row.
 */
#include "game/dungeon/economy/shop/ShopItem.h"

#include "game/config/items/ItemBaseStatsSo.h"
#include "game/core/events/DungeonEvents.h"
#include "game/core/ui/FocusImageReference.h"
#include "game/dungeon/economy/shop/ShopItemUIReference.h"
#include "game/dungeon/economy/shop/ShopManager.h"

namespace MyScript {

ShopItem::ShopItem(const struct ItemBaseStatsSo& itemStatsSo, int level, ShopItemUIReference& uiReference)
    : ItemBaseStatsSo(itemStatsSo), Level(level), UIReference(uiReference) {
    UIReference->Initialization(*this);
    // Rows come from a pool, so lock and highlight are set outright here. The lock event fires
    // before ShopManager has the item in its list.
    SetLock(false);
    SetSelected(false);
    UpdateBuyButton();
}

int ShopItem::Price() const {
    return ShopManager::GetItemCost(ItemBaseStatsSo.Cost, Level);
}

void ShopItem::SetLock(bool isLock) {
    _isLock = isLock;
    UIReference->LockObj->SetActive(isLock);
    Events::ShopOnItemLockChanged::Trigger(this, isLock);
}

void ShopItem::SetSelected(bool isSelected) {
    using State = FocusImageReference::State;
    UIReference->FocusImageReference->SetCurrentState(isSelected ? State::Selected : State::None);
}

void ShopItem::UpdateBuyButton() {
    UIReference->BuyButton->Label->SetText(std::to_string(Price()));
    UIReference->BuyButton->IsInteractable = ShopManager::CanPay(Price()) == ErrorType::None;
}

} // namespace MyScript
