/*
 * Deals with open windows and questions, one gesture per call. Attend runs through its handlers in
 * a fixed order and stops at the first that acts: blocking windows, death, powerups, the minimap,
 * the shop, the tutorial, then equipment. A handler that returns false has made no gesture and
 * passes the turn on, so the order of the calls is the order of priority. Trading and equipment
 * are left to the shopper, which Shop, FollowTutorial and Attend share.
 */
#include "playtest/bot/Panels.h"

#include <ranges>

#include "engine/ui/Canvas.h"
#include "game/core/minimap/MinimapBehavior.h"
#include "game/core/modals/ModalManager.h"
#include "game/core/services/TutorialManager.h"
#include "game/core/time/TimeManager.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/dungeon/economy/shop/ShopManager.h"
#include "game/items/detail/ItemDetailModal.h"
#include "game/items/inventory/InventoryUI.h"
#include "game/progression/powerups/PowerupOffer.h"
#include "game/progression/powerups/PowerupReference.h"
#include "playtest/bot/Taste.h"

namespace Playtest {

using namespace Engine;
using namespace MyScript;

namespace {

/// An offer with nothing better than this is re-rolled.
constexpr float WorthKeeping = 4.0f;

bool IsModalOpen() {
    return !ModalManager::Instance().ModalContainerTransform->Children().empty();
}

bool IsOfferOpen() {
    return !PowerupOffer::Instance().ActiveReferences().empty();
}

bool IsDeathAsking() {
    return DungeonRealtimeData::CompleteState() == DungeonCompleteState::Revive;
}

// A stop for a powerup does not count, because PickPowerup answers that one by choosing a card,
// not by closing a window.
bool IsPausedByWindow() {
    return std::ranges::any_of(TimeManager::ActiveStopTimes(),
                               [](StopTimeType reason) { return reason != StopTimeType::Powerup; });
}

} // namespace

bool Panels::IsAskingToChoose() {
    return IsOfferOpen() || IsDeathAsking() || IsModalOpen() || ShopManager::IsOpen();
}

bool Panels::Attend() {
    // If no close button can be reached this falls through, so a window without one does not keep
    // the later handlers from their turn.
    if ((IsModalOpen() || IsPausedByWindow()) && CloseTopWindow()) return true;
    if (AnswerDeath() || PickPowerup()) return true;
    if (MinimapBehavior::IsExpanded()) {
        _thumbs.Tap(*MinimapBehavior::Instance().Panel.CloseMinimapButton);
        return true;
    }
    if (Shop() || FollowTutorial()) return true;

    const bool isPopupOpen = ItemDetailModal::CurrentState() != ItemDetailModal::State::None;
    // Dressing comes before the closing below, so an open inventory is shut only when the shopper
    // has nothing more to do in it.
    if (!isPopupOpen && DungeonGameManager::IsOutOfCombat() && _shopper.Dress()) return true;

    // Looking for any other window is dear, so it waits until one is in the way.
    const bool isInTheWay =
        isPopupOpen || InventoryUI::Instance().Panel.InventoryObj->IsActiveSelf() || _thumbs.IsHindered();
    return isInTheWay && CloseTopWindow();
}

bool Panels::CloseTopWindow() {
    const auto widgets = Canvas::VisibleWidgets();
    for (Widget* widget : widgets | std::views::reverse) {
        // Buttons are found by node name alone, so a window whose button is named otherwise will
        // not be closed here. A covered button is passed over in favour of one further down.
        if (widget->GetNode().Name() != "CloseButton" || !IsUncovered(*widget)) continue;
        _thumbs.Tap(*widget);
        return true;
    }
    return false;
}

bool Panels::AnswerDeath() {
    if (!IsDeathAsking()) return false;
    const RunEndPanel& panel = DungeonRealtimeData::Instance().Panel;
    // Without the wish to revive, or when that button is not shown, the recap button is tapped, so
    // the question gets an answer either way.
    _thumbs.Tap(_revives && panel.ReviveButton->IsShown() ? *panel.ReviveButton : *panel.ReviveRecapButton);
    return true;
}

bool Panels::PickPowerup() {
    if (!IsOfferOpen()) return false;
    const PowerupOffer& offer = PowerupOffer::Instance();
    // The offer cannot be empty here, which max relies on. Among equals the first card wins.
    const auto [powerup, card] =
        std::ranges::max(offer.ActiveReferences(), {}, [](const auto& entry) { return Taste::WorthOf(entry.first); });
    // A best worth of 3.5 is re-rolled while re-rolls remain and taken once they run out; exactly
    // 4 is kept.
    const bool reRolls = offer.ReRollTimes() > 0 && Taste::WorthOf(powerup) < WorthKeeping;
    _thumbs.Tap(reRolls ? *offer.Panel.ReRollButton : *card->Button);
    return true;
}

bool Panels::Shop() {
    if (!ShopManager::IsOpen()) return false;
    if (_shopper.Trade()) return true;

    const bool isPopupOpen = ItemDetailModal::CurrentState() != ItemDetailModal::State::None;
    // The item popup goes first. The shop itself is closed on a later call, after Trade has had
    // another chance.
    _thumbs.Tap(isPopupOpen ? *ItemDetailModal::Instance().Panel.CloseButton
                            : *ShopManager::Instance().Panel.CloseButton);
    return true;
}

/// The other steps pass by themselves, or by playing on.
bool Panels::FollowTutorial() {
    switch (TutorialManager::CurrentState()) {
        case TutorialStateType::CharacterDash: _thumbs.Dash(); return true;
        case TutorialStateType::Inventory: _shopper.OpenInventory(); return true;
        case TutorialStateType::Minimap:
            // In combat the step is left waiting, and Attend goes on to its remaining checks.
            if (!DungeonGameManager::IsOutOfCombat()) return false;
            _thumbs.Tap(*MinimapBehavior::Instance().Panel.MinimapButton);
            return true;
        default: return false;
    }
}

} // namespace Playtest
