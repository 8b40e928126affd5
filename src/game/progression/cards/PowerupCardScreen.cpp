/*
 * Runs the card step: it fills the collection, the slots and the shop, and plays the reveal of
 * bought cards. `OnCreate` makes one tile for each powerup type and connects the buttons to
 * `PowerupCards`, whose signals then drive the repaints. Tiles live as long as the screen and are
 * only reordered, while the chips in the slots and in the bought window come from a pool and are
 * replaced whenever their list changes.
 */
#include "game/progression/cards/PowerupCardScreen.h"

#include "engine/base/Strings.h"
#include "game/core/Events.h"
#include "game/core/modals/ModalManager.h"
#include "game/core/services/SoundManager.h"
#include "game/core/ui/UIManager.h"
#include "game/dungeon/economy/Purchase.h"
#include "game/progression/cards/PowerupCardReference.h"
#include "game/progression/powerups/PowerupManager.h"

namespace MyScript {
namespace {

using Engine::Pool;

const Engine::Prefab<ActivePowerupCardReference> EquippedChip{"EquippedCard",
                                                              ActivePowerupCardReference::BuildEquipped};
const Engine::Prefab<ActivePowerupCardReference> BoughtChip{"BoughtCard", ActivePowerupCardReference::BuildBought};
const Engine::Prefab<> EmptySlot{"EmptySlot", PowerupCardPanel::BuildEmptySlot};
constexpr double RevealInterval = 0.1;

/// Owned cards first, from the commonest up; among equals, the more advanced card first.
auto PlaceInCollection(PowerupType type) {
    // Tuples compare from left to right and false sorts before true, so available cards lead.
    // Level and quantity are negated to put the higher first: level 5 becomes -5 and precedes -3.
    // Widening to 64 bits first keeps the negation from overflowing. The type at the end settles
    // the last ties and lets `UpdateCardOrder` get back to the tile.
    return std::tuple(!PowerupCards::IsCardAvailable(type), PowerupManager::GetPowerupRarirtyType(type),
                      -std::int64_t{PowerupCards::GetPowerupCardLevel(type)},
                      -std::int64_t{PowerupCards::GetPowerupCardQuantity(type)},
                      Engine::SortKey(PowerupManager::GetTitleLocalizeText(type)), type);
}

} // namespace

void PowerupCardScreen::OnCreate() {
    // A tile is made for every type, owned or not, so the later lookups with `At` find one.
    for (const PowerupType type : Engine::Members<PowerupType>()) {
        PowerupCardReferences[type] = PowerupCardReference::Build(*Panel.PowerupCardContent, type);
    }
    BindButtons();

    PowerupCards& cards = PowerupCards::Instance();
    // A changed card is repainted where it stands. The collection is not sorted again here, so
    // tiles do not move under the player's finger when a card is equipped or levelled up.
    cards.OnCardChanged.Connect(*this, [this](PowerupType type) {
        PowerupCardReferences.At(type)->UpdateUI();
        UpdateCostButtons();
    });
    cards.OnSlotsChanged.Connect(*this, &PowerupCardScreen::UpdateSlots);
    cards.OnCardsBought.Connect(*this, &PowerupCardScreen::ShowHaul);
    // Sorting uses the translated title, and the bars hold a translated word as plain text, so a
    // new language needs both a repaint and a new order.
    Engine::Localization::Instance().OnLanguageChanged.Connect(*this, &PowerupCardScreen::UpdateAll);
}

void PowerupCardScreen::BindButtons() {
    Panel.PowerupCardInfoButtonReference->OnClick.Connect(
        *this, [] { ModalManager::CreateTextModal("Powerup/Powerup Card/Title", "Powerup/Powerup Card/Description"); });
    Panel.IncreaseActiveCardQuantityButtonReference->Button->OnClick.Connect(
        *this, PowerupCards::OnIncreaseActiveCardQuantityButtonClick);
    Panel.Get1CardButtonReference->Button->OnClick.Connect(*this, [] { PowerupCards::OnGetCardButtonClick(1); });
    Panel.Get10CardsButtonReference->Button->OnClick.Connect(
        *this, [] { PowerupCards::OnGetCardButtonClick(PowerupCards::PackSize); });

    const auto closeHaul = [this] {
        // The reveal must be stopped as well, or it would go on adding cards and playing their
        // flashes in a hidden window.
        _revealing.Stop();
        GetPanel.PowerupCardGetObj->SetShown(false);
    };
    GetPanel.CloseButton->OnClick.Connect(*this, closeHaul);
    GetPanel.DimmedButton->OnClick.Connect(*this, closeHaul);
}

void PowerupCardScreen::OnEnable() {
    Listen<Events::MainMenuOnStateChanged>([this](const auto& step) {
        // Showing the step repaints nothing, because the signals and events keep it current while
        // it is hidden.
        Panel.PowerupCardPanelObj->SetShown(step.NewState == MainMenuState::PowerupCardSelection);
    });
    Listen<Events::CurrencyManagerDiamondChanged>([this] { UpdateCostButtons(); });
    Listen<Events::SaveOnLoaded>([this] { UpdateAll(); });
}

void PowerupCardScreen::UpdateAll() {
    for (const auto& [type, tile] : PowerupCardReferences) tile->UpdateUI();
    UpdateCardOrder();
    // The prices and the balance are covered too, as `UpdateSlots` ends with `UpdateCostButtons`.
    UpdateSlots();
}

void PowerupCardScreen::UpdateCardOrder() {
    // `decltype` only names the tuple's type; the call inside it is never run.
    std::vector<decltype(PlaceInCollection({}))> places;
    for (const PowerupType type : Engine::Members<PowerupType>()) places.push_back(PlaceInCollection(type));
    std::ranges::sort(places);
    // Each tile in turn is sent to the end, so after one pass the siblings stand in sorted order,
    // without any tile being rebuilt.
    for (const auto& place : places)
        PowerupCardReferences.At(std::get<PowerupType>(place))->GetNode().SetAsLastSibling();
}

void PowerupCardScreen::UpdateSlots() {
    const auto& equipped = PowerupCards::ActivePowerupCards();
    const int slots = PowerupCards::GetActiveCardQuantity();
    Panel.ActiveCardTextReference->ValueText->SetText(fmt::format("{} / {}", equipped.size(), slots));

    Node& content = *Panel.ActivePowerupCardContent;
    // The list is emptied and filled again from the start, so equipped cards come first and the
    // free slots follow.
    Pool::DespawnChildren(content);
    for (const PowerupType type : equipped) Pool::Spawn(EquippedChip, content).ShowEquipped(type);
    // No more slots are drawn than there are cards to put in them: with 20 cards, 24 slots and 5
    // equipped, 15 empty ones appear. The explicit type is needed because `std::min` would not
    // accept an int beside the signed size.
    const auto usableSlots = std::min<std::ptrdiff_t>(slots, std::ssize(PowerupCardReferences));
    for (auto slot = std::ssize(equipped); slot < usableSlots; ++slot) Pool::Spawn(EmptySlot, content);
    UpdateCostButtons();
}

void PowerupCardScreen::UpdateCostButtons() {
    const CurrencyType currency = PowerupCards::GetCardCurrency();
    const auto showOffer = [currency](ButtonHolder& button, int quantity) {
        Purchase::ShowPrice(button, currency, PowerupCards::GetCardCost(quantity), PowerupCards::CanBuyCard(quantity));
    };
    showOffer(*Panel.Get1CardButtonReference, 1);
    showOffer(*Panel.Get10CardsButtonReference, PowerupCards::PackSize);
    Purchase::ShowPrice(*Panel.IncreaseActiveCardQuantityButtonReference, currency,
                        PowerupCards::GetIncreaseCardQuantityLevelCost(),
                        PowerupCards::CanIncreaseActiveCardQuantityLevel());
    Purchase::ShowBalance(*Panel.PowerupCardCurrencyContainerReference, currency);
}

void PowerupCardScreen::ShowHaul(const PowerupCards::Haul& cards) {
    // A reveal that is still running must end first, or two would fill the same window.
    _revealing.Stop();
    _revealing = StartRoutine(CreateCardGetModal(cards));
    UpdateCardOrder();
}

// The cards are taken by value because the routine goes on after `ShowHaul` has returned, when the
// reference given to that method may no longer be valid.
Engine::Routine PowerupCardScreen::CreateCardGetModal(PowerupCards::Haul cards) {
    Pool::DespawnChildren(*GetPanel.PowerupCardGetContent);
    // The grid gets its final size before the window is shown, so it does not grow with each card.
    GetPanel.MakeRoomFor(cards.size());
    GetPanel.PowerupCardGetObj->SetShown(true);
    SoundManager::PlaySound(SoundType::OpenChest);
    for (const auto& [type, count] : cards) {
        Pool::Spawn(BoughtChip, *GetPanel.PowerupCardGetContent).ShowBought(type, count);
        // Real seconds keep the reveal going even if game time is slowed or paused. With ten
        // entries the last one appears after nine waits, about 0.9 seconds in.
        co_await Engine::WaitRealSeconds(RevealInterval);
    }
}

} // namespace MyScript
