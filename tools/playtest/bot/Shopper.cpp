#include "playtest/bot/Shopper.h"

#include "game/core/ui/ButtonReferences.h"
#include "game/core/ui/UIManager.h"
#include "game/dungeon/economy/shop/ShopItemUIReference.h"
#include "game/dungeon/economy/shop/ShopManager.h"
#include "game/items/detail/ItemDetailModal.h"
#include "game/items/inventory/Inventory.h"
#include "game/items/inventory/InventoryStats.h"
#include "game/items/inventory/InventoryUI.h"
#include "playtest/bot/Taste.h"

namespace Playtest {

using namespace MyScript;
using Taste::Gear;

namespace {

/// One for a purchase, and one for the next chest.
constexpr int SlotsKeptFree = 2;

/// A smaller gain is not worth the taps, or the bronze.
constexpr float SmallestGain = 20.0f;

constexpr int MostReRolls = 4;
constexpr int BronzeKeptFromReRolls = 60;

std::vector<Gear> GearOf(const Inventory::Items& items) {
    std::vector<Gear> gear;
    for (const auto& item : items) gear.push_back({&item->Definition(), item->ItemStats->Level(), item.get()});
    return gear;
}

/// What is worn comes first, and so stays on when something else is only as good.
std::vector<Gear> OwnedGear() {
    std::vector<Gear> gear = GearOf(Inventory::EquippedItems());
    std::ranges::copy(GearOf(Inventory::InventoryItems()), std::back_inserter(gear));
    return gear;
}

bool IsIn(const std::vector<Gear>& outfit, const Inventory::Item& item) {
    return std::ranges::count(outfit, item.get(), &Gear::Owned) > 0;
}

/// The next item to put on or to take off.
const InventoryItem* NextChange() {
    if (Inventory::InventoryItems().empty()) return nullptr;
    const std::vector<Gear> outfit = Taste::BestOutfit(OwnedGear());
    if (Taste::WorthOf(outfit) < Taste::WorthOf(GearOf(Inventory::EquippedItems())) + SmallestGain) return nullptr;

    for (const auto& item : Inventory::EquippedItems()) {
        if (!IsIn(outfit, item)) return item.get();
    }
    for (const auto& item : Inventory::InventoryItems()) {
        if (IsIn(outfit, item)) return item.get();
    }
    return nullptr;
}

/// A bag that is full of what is worn gives up a piece of that.
const InventoryItem& LeastWanted() {
    const std::vector<Gear> spare = GearOf(Inventory::InventoryItems());
    const auto worth = [](const Gear& gear) { return Taste::WorthOf(gear); };
    return *std::ranges::min(spare.empty() ? OwnedGear() : spare, {}, worth).Owned;
}

int FreeSlots() {
    return InventoryStats::CurrentMaxInventorySlot() - InventoryStats::CurrentInventorySlot();
}

/// What is left after the sale that one more purchase would force. Without it a full bag buys only to sell again.
std::vector<Gear> GearKeptAfterBuying() {
    std::vector<Gear> gear = OwnedGear();
    if (FreeSlots() <= SlotsKeptFree)
        std::erase_if(gear, [sold = &LeastWanted()](const Gear& piece) { return piece.Owned == sold; });
    return gear;
}

} // namespace

bool Shopper::Dress() {
    const InventoryItem* item = NextChange();
    const InventoryPanel& panel = InventoryUI::Instance().Panel;
    if (item && panel.InventoryObj->IsActiveSelf()) {
        _thumbs.Tap(*item->UIReference->Button);
        return true;
    }
    if (!item || !panel.InventoryButton->IsShown()) return false;
    OpenInventory();
    return true;
}

void Shopper::OpenInventory() {
    const UIManager& ui = UIManager::Instance();
    _thumbs.Tap(ui.MenuButtonsContainer->IsActiveSelf() ? *InventoryUI::Instance().Panel.InventoryButton
                                                        : *ui.MenuButton);
}

bool Shopper::Trade() {
    if (ItemDetailModal::CurrentState() != ItemDetailModal::State::None) return Sell();
    return Dress() || Sell() || Buy() || ReRoll();
}

bool Shopper::Sell() {
    if (FreeSlots() >= SlotsKeptFree) return false;

    const InventoryItem& item = LeastWanted();
    if (ItemDetailModal::CurrentSelectedInventoryItem() == &item) {
        _thumbs.Tap(*ItemDetailModal::Instance().Panel.SellButtonReference->Button);
    } else if (ItemDetailModal::CurrentState() != ItemDetailModal::State::None) {
        return false;
    } else if (!InventoryUI::Instance().Panel.InventoryObj->IsActiveSelf()) {
        OpenInventory();
    } else {
        _thumbs.Hold(*item.UIReference->Button, 2.0f * item.UIReference->HoldThreshold);
    }
    return true;
}

bool Shopper::Buy() {
    // The merchant would refuse it for a full bag.
    if (FreeSlots() <= 0) return false;
    const ShopItem* best = nullptr;
    float bestWorth = Taste::WorthOf(Taste::BestOutfit(OwnedGear())) + SmallestGain;
    for (const auto& row : ShopManager::Instance().ShopItems()) {
        std::vector<Gear> choice = GearKeptAfterBuying();
        choice.push_back({&row->ItemBaseStatsSo, row->Level});
        const float worth = Taste::WorthOf(Taste::BestOutfit(choice));
        if (worth > bestWorth && ShopManager::CanPay(row->Price()) == ErrorType::None)
            std::tie(best, bestWorth) = std::pair(row.get(), worth);
    }
    if (best) _thumbs.Tap(*best->UIReference->BuyButton);
    return best != nullptr;
}

bool Shopper::ReRoll() {
    const ShopManager& shop = ShopManager::Instance();
    const int cost = shop.FreeRefreshShopCount() > 0 ? 0 : shop.GetShopRefreshCost();
    if (shop.RefreshShopCount() >= MostReRolls || ShopManager::CanPay(cost + BronzeKeptFromReRolls) != ErrorType::None)
        return false;
    _thumbs.Tap(*shop.Panel.RefreshShopButtonReference->Button);
    return true;
}

} // namespace Playtest
