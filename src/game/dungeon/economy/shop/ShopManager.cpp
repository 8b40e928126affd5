/*
 * Runs the shop: it rolls the stock, prices it, sells it and charges for re-rolls. Game events
 * drive it through the listeners in OnEnable, and the panel's buttons through the handlers
 * connected in OnCreate. Stock changes pass through AddItem and RemoveItems, which pair each
 * ShopItem with a pooled row. The re-roll button's text depends on the free count, the paid count
 * and the number of locked rows, so a change to any of these must end in UpdateRefreshButton.
 */
#include "game/dungeon/economy/shop/ShopManager.h"

#include "engine/storage/Config.h"
#include "game/characters/player/Player.h"
#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/core/GetManager.h"
#include "game/core/services/SoundManager.h"
#include "game/core/ui/ButtonReferences.h"
#include "game/dungeon/economy/Purchase.h"
#include "game/dungeon/economy/shop/ShopItemUIReference.h"
#include "game/frontend/SettingManager.h"
#include "game/items/ItemManager.h"
#include "game/items/inventory/Inventory.h"
#include "game/stats/registries/BuffRegistry.h"

namespace MyScript {

ShopManager::ShopManager()
    : StatsSo(Engine::LoadConfig<ShopStatsSO>("config/dungeon/shop.json")),
      _shopItemTemplate("ShopItem", ShopItemUIReference::Build) {}

void ShopManager::OnCreate() {
    const GameManager::SetUpScope setUp;
    Panel.RefreshShopButtonReference->Button->OnClick.Connect(*this, [this] { OnRefreshShopButtonPressed(); });
    Panel.CloseButton->OnClick.Connect(*this, [this] { OnShopCloseButtonPressed(); });
    SetFreeRefreshShopCount(0);
}

void ShopManager::OnEnable() {
    using namespace Events;
    Listen<ShopOnMerchantInteracted>([this] {
        // The bag opens beside it, and may have been laid out over it. Closing the shop closes both.
        Panel.ShopObj->SetActive(true);
        Panel.ShopObj->SetAsLastSibling();
    });
    Listen<ShopOnItemLockChanged>([this] { UpdateRefreshButton(); });
    Listen<CurrencyManagerBronzeChanged>([this] { UpdateBuyButtons(); });
    Listen<StatsOnItemPriceChanged>([this] { UpdateBuyButtons(); });

    Listen<DungeonOnFirstLevelGenerated>([this] { RefreshShop(true); });
    Listen<DungeonOnAfterGenerated>([this] { SetRefreshShopCount(0); });
    Listen<DungeonOnRoomCleared>([this] { GrantFreeRefreshes(); });
    Listen<GameModeEndlessOnFloorChanged>([this] { GrantFreeRefreshes(); });
    Listen<GameModeEndlessOnStateChanged>([this](const GameModeEndlessOnStateChanged& change) {
        if (change.OldState == EndlessState::Shop) OnShopCloseButtonPressed();
    });
    Listen<GameManagerResetGame>([this] { Reset(); });
}

int ShopManager::GetItemCost(int baseCost, int level) {
    const auto base = static_cast<float>(baseCost);
    // Level 1 costs the base alone. With a LevelCostMultiplier of 0.5, a base of 100 at level 3
    // gives 0.5 * 100 * 2 + 100 = 200, before the ItemPrice percentage.
    const float levelled = Instance().StatsSo.LevelCostMultiplier * base * static_cast<float>(level - 1) + base;
    return std::max(0, Engine::RoundToInt(AddPercentage(levelled, OtherBuffStats::Get(OtherBuffStatType::ItemPrice))));
}

int ShopManager::GetItemRefundCost(int baseCost, int level) {
    return Engine::RoundToInt(Instance().StatsSo.SellItemMultiplier * static_cast<float>(GetItemCost(baseCost, level)));
}

ErrorType ShopManager::CanPay(int price) {
    return Purchase::CanPay(CurrencyType::Bronze, price);
}

int ShopManager::GetShopRefreshCost() const {
    // Each lock makes the re-roll dearer. With a base of 10, 5 per paid re-roll and 3 per lock,
    // two paid re-rolls and one locked row give 10 + 10 + 3 = 23.
    const auto locked = static_cast<int>(std::ranges::count_if(_shopItems, &ShopItem::IsLock));
    return StatsSo.RefreshShopBaseCost + _refreshShopCount * StatsSo.RefreshShopIncrementCost +
           locked * StatsSo.RefreshShopItemLockIncrementCost;
}

void ShopManager::SetRefreshShopCount(int count) {
    _refreshShopCount = count;
    UpdateRefreshButton();
}

void ShopManager::SetFreeRefreshShopCount(int count) {
    _freeRefreshShopCount = count;
    Panel.FreeRefreshShopCountText->SetText(std::to_string(count));
    Panel.FreeRefreshShopCountObj->SetActive(count > 0);
    UpdateRefreshButton();
}

void ShopManager::RefreshShop(bool isForced) {
    RemoveItems([&](const ShopItem& item) { return isForced || !item.IsLock(); });

    ItemManager::Definitions drawn;
    // Locked rows that stay take up places: with a MaxItemCount of 6 and two locked, four are
    // drawn.
    while (std::ssize(_shopItems) < StatsSo.MaxItemCount) {
        const ItemBaseStatsSo& item = ItemManager::GetRandomItemStatsSo(ItemManager::GetRandomItemRarity(), drawn);
        drawn.push_back(&item);
        AddItem(item, ItemManager::GetRandomItemLevel());
    }
}

void ShopManager::Buy(ShopItem& item) {
    // Priced first, because the item may be equipped at once and change prices.
    const int price = item.Price();
    // The item goes into the inventory before payment, so a failed AddItem costs nothing.
    if (Purchase::Refuse(CanPay(price)) || !Inventory::AddItem(item.ItemBaseStatsSo, ItemSourceType::Shop, item.Level))
        return;

    Events::ShopOnItemPurchased::Trigger(&item);
    Purchase::Pay(CurrencyType::Bronze, price, CurrencySourceType::BuyItem);
    // Matches by address, so another row with the same stats stays. This destroys the item, so the
    // event above must fire first and nothing may use the reference afterwards.
    RemoveItems([bought = &item](const ShopItem& row) { return &row == bought; });
    SoundManager::PlaySound(SoundType::ItemSell);
}

void ShopManager::OnRefreshShopButtonPressed() {
    if (_freeRefreshShopCount > 0) {
        // A free re-roll leaves the paid count alone, so it does not raise the next price.
        SetFreeRefreshShopCount(_freeRefreshShopCount - 1);
        return RefreshShop(false);
    }

    // Read before the paid count goes up, because the new count would already charge the next
    // step.
    const int price = GetShopRefreshCost();
    if (Purchase::Refuse(CanPay(price))) return;
    SetRefreshShopCount(_refreshShopCount + 1);
    RefreshShop(false);
    Purchase::Pay(CurrencyType::Bronze, price, CurrencySourceType::RefreshShop);
}

void ShopManager::OnShopCloseButtonPressed() {
    if (SettingManager::IsAdjustingUI()) return;
    Events::ShopOnShopClosed::Trigger();
    Panel.ShopObj->SetActive(false);
}

void ShopManager::AddItem(const ItemBaseStatsSo& itemStatsSo, int level) {
    auto& view = Engine::Pool::Spawn(_shopItemTemplate, *Panel.ShopContentTransform);
    _shopItems.push_back(std::make_unique<ShopItem>(itemStatsSo, level, view));
}

void ShopManager::RemoveItems(const std::function<bool(const ShopItem&)>& shouldGo) {
    // shouldGo runs twice for each item, so it must give the same answer both times. Rows go back
    // to the pool first, while their items still hold the references.
    for (const auto& item : _shopItems) {
        if (shouldGo(*item)) Engine::Pool::Despawn(*item->UIReference);
    }
    std::erase_if(_shopItems, [&](const auto& item) { return shouldGo(*item); });
    UpdateRefreshButton();
}

void ShopManager::GrantFreeRefreshes() {
    // Adds to the unused ones: with 1 left and a FreeRefreshShopCountPerRoom of 2, the count
    // becomes 1 + 2 + 1 = 4.
    SetFreeRefreshShopCount(_freeRefreshShopCount + GetManager::Player()->PlayerStatsSo->FreeRefreshShopCountPerRoom +
                            1);
}

void ShopManager::UpdateBuyButtons() {
    for (const auto& item : _shopItems) item->UpdateBuyButton();
}

void ShopManager::UpdateRefreshButton() {
    Engine::Text& price = *Panel.RefreshShopButtonReference->ValueText;
    if (_freeRefreshShopCount > 0) {
        price.SetTerm("General/Free");
    } else {
        price.SetText(std::to_string(GetShopRefreshCost()));
    }
}

void ShopManager::Reset() {
    // Hides the panel directly, so ShopOnShopClosed does not fire and IsAdjustingUI cannot hold it
    // open.
    Panel.ShopObj->SetActive(false);
    RemoveItems([](const ShopItem&) { return true; });
    SetRefreshShopCount(0);
    SetFreeRefreshShopCount(0);
}

} // namespace MyScript
