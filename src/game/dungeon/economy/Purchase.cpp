/*
 * Joins the player's balance in `CurrencyManager` to the buttons and dialogs that spend it. An
 * `ErrorType` is the thread between them: `CanPay` yields one, `Refuse` turns it into a modal and
 * `ShowPrice` into the state of a button.
 */
#include "game/dungeon/economy/Purchase.h"

#include "engine/base/Math.h"
#include "game/core/modals/ModalManager.h"
#include "game/core/ui/ButtonReferences.h"
#include "game/core/ui/RowReferences.h"
#include "game/dungeon/economy/CurrencyManager.h"

namespace MyScript::Purchase {

ErrorType CanPay(CurrencyType currency, int cost) {
    // Balances can hold fractions, and they count: 9.5 is short of a cost of 10.
    const bool isShort = CurrencyManager::GetCurrency(currency) < static_cast<float>(cost);
    return isShort ? ErrorType::NotEnoughResources : ErrorType::None;
}

bool Refuse(ErrorType error) {
    if (error != ErrorType::None) ModalManager::CreateErrorModal(error);
    return error != ErrorType::None;
}

void Pay(CurrencyType currency, int cost, CurrencySourceType source) {
    CurrencyManager::AddCurrency(currency, -static_cast<float>(cost), source);
}

void ShowBalance(CurrencyRewardContainerReference& block, CurrencyType currency) {
    // Rounded down to agree with `CanPay`: 9.9 reads as 9, and a cost of 10 is indeed refused.
    block.Initialization(CurrencyManager::GetCurrencySprite(currency),
                         std::to_string(Engine::FloorToInt(CurrencyManager::GetCurrency(currency))));
}

void ShowPrice(ButtonHolder& button, CurrencyType currency, int cost, ErrorType check) {
    const bool isFull = check == ErrorType::MaximumLevelReached;
    button.Image->Sprite = CurrencyManager::GetCurrencySprite(currency);
    button.Image->SetShown(!isFull);
    button.Text->SetText(std::to_string(cost));
    button.SetStateType(isFull ? ButtonStateType::Full : ButtonStateType::Normal);
    // Any error turns the button off, but only the maximum level changes its state type and hides
    // the currency.
    button.Button->IsInteractable = check == ErrorType::None;
}

} // namespace MyScript::Purchase
