#pragma once

#include "game/dungeon/economy/CurrencyBar.h"

namespace MyScript {

class CurrencyPickup;
struct CurrencyData;

/// The player's purse. Amounts are floats, because bonuses leave fractions; displays round them down.
class CurrencyManager final : public Engine::Singleton<CurrencyManager> {
public:
    using CurrencySourceType = MyScript::CurrencySourceType;

    static float GetCurrency(CurrencyType type) { return Instance()._amounts.ValueOr(type); }
    static void SetCurrency(CurrencyType type, float amount);

    /// Every earning and, with a negative amount, every spending. Nothing is refused here: a purchase asks
    /// `Purchase::CanPay` first.
    static void AddCurrency(CurrencyType type, float amount, CurrencySourceType source);

    static Sprite GetCurrencySprite(CurrencyType type);

    static void SubscribeCoin(CurrencyPickup& coin);
    static void UnsubscribeCoin(CurrencyPickup& coin);
    static const std::vector<Ref<CurrencyPickup>>& ActiveCoins() { return Instance()._activeCoins; }

    static CurrencyData GetSaveData();
    static void SetSaveData(const CurrencyData& data);

    const Engine::Prefab<CurrencyContainerReference> CurrencyContainerPrefab{"Currency",
                                                                             CurrencyContainerReference::Build};
    CurrencyBar Bar;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void OnAmountChanged(CurrencyType type, float oldValue, float newValue);
    void ResetRun();

    FlatMap<CurrencyType, float> _amounts{
        {CurrencyType::Bronze, 0.0f}, {CurrencyType::Gold, 0.0f}, {CurrencyType::Diamond, 0.0f}};
    std::vector<Ref<CurrencyPickup>> _activeCoins;
};

} // namespace MyScript
