/*
 * Holds the amount of each currency, and keeps the display and the save in step with it. Every
 * change passes through SetCurrency, which stores the amount and triggers that currency's event.
 * The manager listens to the same events, and OnAmountChanged then updates the text and saves. The
 * list of active coins is kept apart from the amounts and is emptied when a run is reset.
 */
#include "game/dungeon/economy/CurrencyManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveSystem.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/dungeon/economy/CurrencyPickup.h"

namespace MyScript {
namespace {

using enum CurrencyType;

const FlatMap<CurrencyType, Sprite> Sprites{
    {Bronze, Sprite{"currency/Bronze"}}, {Gold, Sprite{"currency/Gold"}}, {Diamond, Sprite{"currency/Diamond"}}};

} // namespace

void CurrencyManager::OnCreate() {
    SaveSystem::Own<CurrencyData>(*this);
}

void CurrencyManager::OnEnable() {
    using namespace Events;
    Listen<GameManagerResetGame>([this] { ResetRun(); });
    Listen<GameManagerState>([this](const GameManagerState& state) { Bar.ArrangeFor(state.NewState); });
    Listen<CurrencyManagerBronzeChanged>(
        [this](const auto& change) { OnAmountChanged(Bronze, change.OldValue, change.NewValue); });
    Listen<CurrencyManagerGoldChanged>(
        [this](const auto& change) { OnAmountChanged(Gold, change.OldValue, change.NewValue); });
    Listen<CurrencyManagerDiamondChanged>(
        [this](const auto& change) { OnAmountChanged(Diamond, change.OldValue, change.NewValue); });
}

void CurrencyManager::OnStart() {
    const GameManager::SetUpScope setUp;
    // The bar is built without icons, so they are filled in here.
    for (const auto& [type, display] : Bar.Displays) display->IconImage->Sprite = GetCurrencySprite(type);
}

void CurrencyManager::SetCurrency(CurrencyType type, float amount) {
    float* held = Instance()._amounts.Find(type);
    // A type without an entry is ignored, and no event is triggered.
    if (!held) return;

    // The new amount is in place before the event goes out, so a listener that calls GetCurrency
    // already sees it. The event is triggered even if the amount stays the same.
    const float before = std::exchange(*held, amount);
    switch (type) {
        case Bronze: return Events::CurrencyManagerBronzeChanged::Trigger(before, amount);
        case Gold: return Events::CurrencyManagerGoldChanged::Trigger(before, amount);
        case Diamond: return Events::CurrencyManagerDiamondChanged::Trigger(before, amount);
    }
}

void CurrencyManager::AddCurrency(CurrencyType type, float amount, CurrencySourceType source) {
    SetCurrency(type, GetCurrency(type) + amount);

    // The run data hears of all other gold by itself.
    if (type == Gold && source == CurrencySourceType::Chest && DungeonGameManager::IsInDungeon()) {
        DungeonRealtimeData::ModifyValue(StatisticType::GoldCollected, amount);
    }
}

Sprite CurrencyManager::GetCurrencySprite(CurrencyType type) {
    return Sprites.ValueOr(type);
}

void CurrencyManager::SubscribeCoin(CurrencyPickup& coin) {
    Instance()._activeCoins.emplace_back(coin);
}
void CurrencyManager::UnsubscribeCoin(CurrencyPickup& coin) {
    // Does nothing if the coin is not in the list.
    std::erase(Instance()._activeCoins, &coin);
}

void CurrencyManager::OnAmountChanged(CurrencyType type, float oldValue, float newValue) {
    CurrencyContainerReference& display = *Bar.Displays.At(type);
    // Rounds down, so 12.9 shows as 12 and the player never sees more than is held.
    display.AmountText->SetText(std::to_string(Engine::FloorToInt(newValue)));
    // Spending 30 of 100 arrives here as 100 and 70 and gives no pulse.
    if (newValue > oldValue) display.Pulse();
    // Bronze lasts only for a run, so its changes are not worth a save.
    if (type != Bronze) SaveSystem::Save(SaveDataType::Currency);
}

// The loop ends only if despawning a coin also takes it out of the list through UnsubscribeCoin.
// Working from the back, it holds no iterator that such a removal could break.
void CurrencyManager::ResetRun() {
    SetCurrency(Bronze, 0.0f);
    while (!_activeCoins.empty()) Engine::Pool::Despawn(*_activeCoins.back());
}

CurrencyData CurrencyManager::GetSaveData() {
    CurrencyData data{.Stats = {}};
    // Bronze is written along with the rest, but SetSaveData skips it when reading.
    for (const auto& [type, amount] : Instance()._amounts) data.Stats.push_back({type, amount});
    return data;
}

void CurrencyManager::SetSaveData(const CurrencyData& data) {
    for (const auto& [type, amount] : data.Stats) {
        // Goes through SetCurrency so that the displays are updated by the usual events.
        if (type != Bronze) SetCurrency(type, amount);
    }
}

} // namespace MyScript
