#pragma once

#include "game/config/Forward.h"

namespace MyScript {
class ButtonHolder;
class CurrencyRewardContainerReference;
} // namespace MyScript

/// What every purchase has in common, at the merchant and between runs alike. A purchase is a check that changes
/// nothing and returns an `ErrorType`, which its button shows and its action repeats before it pays:
///
///     if (Purchase::Refuse(CanUpgrade(type))) return;
///     Purchase::Pay(currency, cost, CurrencySourceType::PermanentBuffUpgrade);
namespace MyScript::Purchase {

/// An amount equal to the cost is enough.
ErrorType CanPay(CurrencyType currency, int cost);

/// Tells the player of an error, and says whether there was one.
[[nodiscard]] bool Refuse(ErrorType error);

/// Spends without a check of its own: ask `CanPay` first.
void Pay(CurrencyType currency, int cost, CurrencySourceType source);

/// Shows the whole coins that the player has.
void ShowBalance(CurrencyRewardContainerReference& block, CurrencyType currency);

/// Makes a button tell what its action's check says: it is on when that passes, and full at the maximum.
void ShowPrice(ButtonHolder& button, CurrencyType currency, int cost, ErrorType check);

} // namespace MyScript::Purchase
