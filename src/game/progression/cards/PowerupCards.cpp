/*
 * Runs buying, levelling and equipping cards through static functions that work on one singleton's
 * state: a record for each powerup, the list of equipped types and the slot level. A click handler
 * passes the result of its check to `Purchase::Refuse` and stops if refused; otherwise it pays
 * where there is a price and changes the state. Changes end in `Commit` or `CommitSlots`, which
 * signal first and then save. Prices are worked out from the current level on every call, so a
 * handler has to pay before it raises that level.
 */
#include "game/progression/cards/PowerupCards.h"

#include "engine/base/Math.h"
#include "game/core/GameManager.h"
#include "game/core/events/ProgressionEvents.h"
#include "game/core/save/SaveSystem.h"
#include "game/dungeon/economy/Purchase.h"
#include "game/progression/powerups/PowerupDraw.h"
#include "game/progression/powerups/PowerupManager.h"

namespace MyScript {
namespace {

const PowerupStatsSo& StatsSo() {
    return PowerupManager::Instance().StatsSo;
}

ErrorType CanPay(int cost) {
    return Purchase::CanPay(PowerupCards::GetCardCurrency(), cost);
}

void Pay(int cost) {
    Purchase::Pay(PowerupCards::GetCardCurrency(), cost, CurrencySourceType::PowerupCard);
}

// A card drops out only when it is both owned and at its last level. A powerup with a single level
// can therefore still be drawn for its first copy.
bool IsWorthDrawing(PowerupType type) {
    return !PowerupCards::IsCardAvailable(type) || !PowerupCards::IsPowerupCardMaxLevel(type);
}

std::optional<PowerupType> DrawCard() {
    return PowerupDraw::GetRandomPowerup(
        PowerupDraw::GetRandomRarity(), [](PowerupType) { return true; }, IsWorthDrawing);
}

} // namespace

// Every type gets its record up front, so `Card` has one to return and the save has a row even for
// a card that was never drawn.
PowerupCards::PowerupCards() {
    for (const PowerupType type : Engine::Members<PowerupType>()) _cardStats[type] = {};
}

void PowerupCards::OnCreate() {
    const GameManager::SetUpScope setUp;
    SaveSystem::Own<PowerupCardData>(*this);
}

CurrencyType PowerupCards::GetCardCurrency() {
    return StatsSo().PowerupCardCurrency;
}

bool PowerupCards::IsPowerupCardMaxLevel(PowerupType type) {
    return PowerupManager::BaseStats(type).IsMaxLevel(Card(type).Level);
}

// A negative quantity spends copies. The sum is made in 64 bits and then brought into the range of
// `int`, so a huge count stops at the limit instead of overflowing. The floor of 0 is for the
// caller to check.
void PowerupCards::AddPowerupCardQuantity(PowerupType type, int quantity) {
    Card(type).Quantity = Engine::SaturateToInt(std::int64_t{Card(type).Quantity} + quantity);
    Instance().Commit(type);
}

void PowerupCards::AddPowerupCardLevel(PowerupType type, int levels) {
    Card(type).Level = Engine::SaturateToInt(std::int64_t{Card(type).Level} + levels);
    Events::PowerupCardOnLevelChanged::Trigger(type, Card(type).Level);
    Instance().Commit(type);
}

// Anything other than 1 costs the price of a pack, whatever the number, so callers pass 1 or
// `PackSize`.
int PowerupCards::GetCardCost(int quantity) {
    return quantity == 1 ? StatsSo().Get1CardCost : StatsSo().Get10CardsCost;
}

ErrorType PowerupCards::CanBuyCard(int quantity) {
    if (std::ranges::none_of(Engine::Members<PowerupType>(), IsWorthDrawing)) return ErrorType::MaximumLevelReached;
    return CanPay(GetCardCost(quantity));
}

void PowerupCards::OnGetCardButtonClick(int quantity) {
    if (Purchase::Refuse(CanBuyCard(quantity))) return;
    Pay(GetCardCost(quantity));

    Haul haul;
    PowerupType card{};
    for (int i = 0; i < quantity; ++i) {
        // A pack that runs dry repeats its last card. The check has made sure of a first one.
        card = DrawCard().value_or(card);
        ++haul[card];
        // Added at once, so that the next draw sees it. That matters for a card whose first level
        // is its last: this copy takes it out of the draw.
        AddPowerupCardQuantity(card, 1);
    }
    Instance().OnCardsBought.Emit(haul);
}

// The level that the card is leaving sets the number: the step from 3 to 4 asks for the value at
// 3.
int PowerupCards::GetPowerupCardNextLevelQuantity(PowerupType type) {
    return Engine::RoundToInt(StatsSo().PowerupCardLevelUpQuantityCost.GetStatValue(Card(type).Level));
}

int PowerupCards::GetPowerupCardLevelUpCost(PowerupType type) {
    const FullIncrementStat& cost = StatsSo().LevelUpCosts.At(PowerupManager::GetPowerupRarirtyType(type));
    return Engine::RoundToInt(cost.GetStatValue(Card(type).Level));
}

ErrorType PowerupCards::CanPowerupCardLevelUp(PowerupType type) {
    if (IsPowerupCardMaxLevel(type)) return ErrorType::MaximumLevelReached;
    if (Card(type).Quantity < GetPowerupCardNextLevelQuantity(type)) return ErrorType::NotEnoughQuantity;
    return CanPay(GetPowerupCardLevelUpCost(type));
}

void PowerupCards::OnPowerupCardLevelUpButtonClick(PowerupType type) {
    if (Purchase::Refuse(CanPowerupCardLevelUp(type))) return;
    // Copies and price both depend on the level, so the level goes up last. Raised first, a card
    // going from 3 to 4 would be charged for the step from 4 to 5.
    AddPowerupCardQuantity(type, -GetPowerupCardNextLevelQuantity(type));
    Pay(GetPowerupCardLevelUpCost(type));
    AddPowerupCardLevel(type, 1);
}

ErrorType PowerupCards::CanEquipPowerupCard(PowerupType type) {
    // Slots are counted first, so with all of them taken the answer is `NotEnoughQuantity` even
    // for a card that is not owned.
    if (std::ssize(ActivePowerupCards()) >= GetActiveCardQuantity()) return ErrorType::NotEnoughQuantity;
    if (!IsCardAvailable(type)) return ErrorType::CardNotAvailable;
    return IsEquipped(type) ? ErrorType::CardAlreadyEquipped : ErrorType::None;
}

void PowerupCards::OnPowerupCardButtonClick(PowerupType type) {
    // Taking a card off needs no check. The check would turn down an equipped card, so it is asked
    // only when putting one on.
    if (!IsEquipped(type) && Purchase::Refuse(CanEquipPowerupCard(type))) return;
    Instance().SetEquipped(type, !IsEquipped(type));
    Instance().Commit(type);
    Instance().CommitSlots();
}

int PowerupCards::GetActiveCardQuantity() {
    // The slot level starts at 1 and is added whole: a default of 2 gives 3 slots at the first
    // level.
    return Engine::SaturateToInt(std::int64_t{StatsSo().DefaultActiveCardQuantity} + Instance()._cardQuantityLevel);
}

bool PowerupCards::IsActiveCardQuantityMaxLevel() {
    return Instance()._cardQuantityLevel >= StatsSo().ActiveCardQuantityMaxLevel;
}

int PowerupCards::GetIncreaseCardQuantityLevelCost() {
    return Engine::RoundToInt(StatsSo().ActiveCardIncrementCost.GetStatValue(Instance()._cardQuantityLevel));
}

ErrorType PowerupCards::CanIncreaseActiveCardQuantityLevel() {
    return IsActiveCardQuantityMaxLevel() ? ErrorType::MaximumLevelReached : CanPay(GetIncreaseCardQuantityLevelCost());
}

void PowerupCards::OnIncreaseActiveCardQuantityButtonClick() {
    if (Purchase::Refuse(CanIncreaseActiveCardQuantityLevel())) return;
    Pay(GetIncreaseCardQuantityLevelCost());
    ++Instance()._cardQuantityLevel;
    Instance().CommitSlots();
}

PowerupCardData PowerupCards::GetSaveData() {
    PowerupCardData data{.CardQuantityLevel = Instance()._cardQuantityLevel, .Stats = {}};
    for (const auto& [type, card] : Instance()._cardStats) {
        data.Stats.push_back({type, card.Quantity, card.Level, IsEquipped(type)});
    }
    return data;
}

/// What is read is kept to what the game can reach: a card from its first level to its powerup's last, no fewer copies
/// than none, and from one slot level to the last. Levels that stand in for a record that was not read have reached
/// nothing, so no achievement counts them.
void PowerupCards::SetSaveData(const PowerupCardData& data) {
    PowerupCards& self = Instance();
    const bool isStandIn = SaveSystem::IsStandIn(SaveDataType::PowerupCard);
    for (const auto& row : data.Stats) {
        if (!Engine::IsDefined(row.Type)) continue;
        const int lastLevel = PowerupManager::BaseStats(row.Type).MaxLevel;
        // A last level of 0 or less means no upper limit here, which also keeps the upper bound of
        // `clamp` from falling below 1. With a last level of 10, a saved 12 becomes 10 and a saved
        // 0 becomes 1.
        Card(row.Type) = {std::clamp(row.Level, 1, lastLevel > 0 ? lastLevel : std::numeric_limits<int>::max()),
                          std::max(row.Quantity, 0)};
        self.SetEquipped(row.Type, row.IsActive);
        if (!isStandIn) Events::PowerupCardOnLevelChanged::Trigger(row.Type, Card(row.Type).Level);
        self.Commit(row.Type);
    }
    // The outer `max` wins, so there is one slot level even if the configured maximum is lower
    // than that.
    self._cardQuantityLevel = std::max(1, std::min(data.CardQuantityLevel, StatsSo().ActiveCardQuantityMaxLevel));
    self.CommitSlots();
}

// Repeating a call changes nothing: there is nothing left to erase, or the type is already listed.
// A type listed twice would count as two slots.
void PowerupCards::SetEquipped(PowerupType type, bool isEquipped) {
    if (!isEquipped) {
        std::erase(_activePowerupCards, type);
    } else if (!IsEquipped(type)) {
        _activePowerupCards.push_back(type);
    }
}

void PowerupCards::Commit(PowerupType type) {
    OnCardChanged.Emit(type);
    SaveSystem::Save<PowerupCardData>();
}

void PowerupCards::CommitSlots() {
    OnSlotsChanged.Emit();
    SaveSystem::Save<PowerupCardData>();
}

} // namespace MyScript
