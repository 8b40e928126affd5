#pragma once

#include "engine/scene/Pool.h"
#include "game/config/dungeon/ShopStatsSO.h"
#include "game/dungeon/economy/shop/ShopItem.h"
#include "game/dungeon/economy/shop/ShopPanel.h"

namespace MyScript {

/// The merchant's stock and prices. The stock is rolled once a run, and from then on only re-rolls and purchases
/// change it.
class ShopManager final : public Engine::Singleton<ShopManager> {
public:
    ShopManager();

    /// With the run's `ItemPrice` percentage, and never below 0.
    static int GetItemCost(int baseCost, int level);
    static int GetItemRefundCost(int baseCost, int level);

    /// The check that a row's button and the purchase share.
    static ErrorType CanPay(int price);
    static bool IsOpen() { return Instance().Panel.ShopObj->IsActiveSelf(); }

    /// The price of the next paid re-roll.
    int GetShopRefreshCost() const;

    /// Paid re-rolls made on this floor.
    int RefreshShopCount() const { return _refreshShopCount; }
    void SetRefreshShopCount(int count);
    int FreeRefreshShopCount() const { return _freeRefreshShopCount; }
    void SetFreeRefreshShopCount(int count);

    const std::vector<std::unique_ptr<ShopItem>>& ShopItems() const { return _shopItems; }

    /// Fills the stock anew, around the locked rows unless it is forced.
    void RefreshShop(bool isForced);

    /// A row that is bought is gone when this returns.
    void Buy(ShopItem& item);

    void OnRefreshShopButtonPressed();
    void OnShopCloseButtonPressed();

    ShopStatsSO StatsSo;
    ShopPanel Panel;

private:
    void OnCreate() override;
    void OnEnable() override;

    void AddItem(const ItemBaseStatsSo& itemStatsSo, int level);
    void RemoveItems(const std::function<bool(const ShopItem&)>& shouldGo);
    void GrantFreeRefreshes();
    void UpdateBuyButtons();
    void UpdateRefreshButton();
    void Reset();

    Engine::Prefab<ShopItemUIReference> _shopItemTemplate;
    std::vector<std::unique_ptr<ShopItem>> _shopItems;
    int _refreshShopCount = 0;
    int _freeRefreshShopCount = 0;
};

} // namespace MyScript
