#pragma once

#include "game/config/Forward.h"

namespace MyScript {
class ButtonHolder;
class CurrencyRewardContainerReference;
} // namespace MyScript

/// What buying a buff and buying a card have in common.
namespace MyScript::Purchase {

ErrorType CanPay(CurrencyType currency, int cost);

/// Tells the player of an error, and says whether there was one.
[[nodiscard]] bool Refuse(ErrorType error);

/// Shows the whole coins that the player has.
void ShowBalance(CurrencyRewardContainerReference& block, CurrencyType currency);

/// Makes a button tell what its action's check says: it is on when that passes, and full at the maximum.
void ShowPrice(ButtonHolder& button, CurrencyType currency, int cost, ErrorType check);

} // namespace MyScript::Purchase
