#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "game/config/Forward.h"

namespace MyScript {

struct PowerupCardData;

struct PowerupCardStats {
    int Level = 1;

    /// The copies that have not been spent on levels.
    int Quantity = 0;
};

/// The lasting side of powerups: one card for each, bought at random, levelled with its own copies, and equipped to
/// start every run with it. Every change is saved at once. `PowerupCardScreen` shows it all.
class PowerupCards final : public Engine::Singleton<PowerupCards> {
public:
    /// How many of each card a purchase brought, in the order they were first drawn.
    using Haul = FlatMap<PowerupType, int>;

    /// A pack is the price of ten and one more for free.
    static constexpr int PackSize = 11;

    PowerupCards();

    static int GetPowerupCardLevel(PowerupType type) { return Card(type).Level; }
    static int GetPowerupCardQuantity(PowerupType type) { return Card(type).Quantity; }

    /// Whether the player owns it.
    static bool IsCardAvailable(PowerupType type) { return Card(type).Level >= 2 || Card(type).Quantity > 0; }
    static bool IsPowerupCardMaxLevel(PowerupType type);
    static void AddPowerupCardQuantity(PowerupType type, int quantity);
    static void AddPowerupCardLevel(PowerupType type, int levels);

    // Each action shows the error of its check, and then changes nothing.

    static int GetCardCost(int quantity);
    static ErrorType CanBuyCard(int quantity);
    static void OnGetCardButtonClick(int quantity);

    static int GetPowerupCardNextLevelQuantity(PowerupType type);
    static int GetPowerupCardLevelUpCost(PowerupType type);
    static ErrorType CanPowerupCardLevelUp(PowerupType type);
    static void OnPowerupCardLevelUpButtonClick(PowerupType type);

    /// In the order they were equipped.
    static const std::vector<PowerupType>& ActivePowerupCards() { return Instance()._activePowerupCards; }
    static bool IsEquipped(PowerupType type) { return Engine::Contains(ActivePowerupCards(), type); }
    static ErrorType CanEquipPowerupCard(PowerupType type);

    /// Equips a card, or takes it off.
    static void OnPowerupCardButtonClick(PowerupType type);

    /// The number of slots.
    static int GetActiveCardQuantity();
    static bool IsActiveCardQuantityMaxLevel();
    static int GetIncreaseCardQuantityLevelCost();
    static ErrorType CanIncreaseActiveCardQuantityLevel();
    static void OnIncreaseActiveCardQuantityButtonClick();

    static CurrencyType GetCardCurrency();

    static PowerupCardData GetSaveData();
    static void SetSaveData(const PowerupCardData& data);

    /// Its level, its copies or whether it is equipped.
    Engine::Signal<PowerupType> OnCardChanged;

    /// Their number, or what is in them.
    Engine::Signal<> OnSlotsChanged;
    Engine::Signal<const Haul&> OnCardsBought;

private:
    void OnCreate() override;

    static PowerupCardStats& Card(PowerupType type) { return Instance()._cardStats.At(type); }
    void SetEquipped(PowerupType type, bool isEquipped);
    void Commit(PowerupType type);
    void CommitSlots();

    FlatMap<PowerupType, PowerupCardStats> _cardStats;
    std::vector<PowerupType> _activePowerupCards;
    int _cardQuantityLevel = 1;
};

} // namespace MyScript
