/*
 * Builds one window and reuses it for whichever card is opened. `Initialization` stores the card's
 * type, activates the node and repaints; the level-up button and the diamond event lead to the
 * same repaint. Level, copies and price are read afresh from `PowerupCards` each time, so the type
 * is the only card state kept here. A change of the menu's step closes the window.
 */
#include "game/progression/cards/PowerupCardDetail.h"

#include "game/core/Events.h"
#include "game/core/services/SoundManager.h"
#include "game/core/ui/UIManager.h"
#include "game/dungeon/economy/Purchase.h"
#include "game/progression/cards/PowerupCards.h"
#include "game/progression/powerups/PowerupReference.h"

namespace MyScript {

using namespace Engine;

void PowerupCardDetail::Build(Node& parent) {
    const auto window = Ui::Window(parent, "PowerupCardDetail", "Powerup/Powerup Card/Detail", {.Width = 740});
    window.Root.SetShown(false);
    // The component sits on the window's root node, so switching that node on or off opens or
    // closes the whole window.
    auto& detail = window.Root.GetNode().Add<PowerupCardDetail>();

    Widget& halves = Ui::Row(window.Body, "Halves", {.Padding = {4, 0, 4, 6}, .Gap = 24});
    Node& card = halves.GetNode().Build("Card", PowerupReference::Build);
    detail.Card = card.Get<PowerupReference>();
    detail.Card->Button->Layout.Width = PowerupReference::Width;
    // The card is only a picture here, so its button must not take taps.
    detail.Card->Button->IgnoresPointer = true;

    Widget& side = Ui::Column(halves, "Side", {.Grow = 1, .Gap = 12});
    Widget& copies = Ui::Well(side, "Copies", {.Padding = 16, .Gap = 12});
    Ui::Label(copies, "Heading", "Powerup/Powerup Card/Copies", Theme::Heading.Sized(24));
    detail.Copies = CardCopiesBar::Build(copies, 36);
    Ui::Label(copies, "Hint", "Powerup/Powerup Card/Copies Hint", Theme::Caption.Centred());
    Ui::Spacer(side);

    Widget& purse = Ui::Strip(side, "Purse", {.MinHeight = 56});
    Ui::Label(purse, "Label", "UI/Progression/You Have", Theme::Caption, {.Grow = 1});
    detail.CurrencyContainerReference = CurrencyRewardContainerReference::Build(purse, "CurrencyContainerReference");
    detail.LevelUpButtonReference = TextLocalizeImageTextButton::Build(
        side, "LevelUpButtonReference", "General/Level Up", {}, Theme::Positive, {.Height = 78});

    // The close button and the dimmed backdrop share this handler. It keeps a reference to the
    // component, which is also the owner given to `Connect`.
    const auto close = [&detail] { detail.GetNode().SetActive(false); };
    window.CloseButton.OnClick.Connect(detail, close);
    window.DimmedButton.OnClick.Connect(detail, close);
    detail.LevelUpButtonReference->Button->OnClick.Connect(detail, [&detail] { detail.LevelUp(); });
}

void PowerupCardDetail::OnEnable() {
    // The balance and whether the next level can be paid for may change while the window is open.
    Listen<Events::CurrencyManagerDiamondChanged>([this] { UpdateUI(); });
    Listen<Events::MainMenuOnStateChanged>([this] { GetNode().SetActive(false); });
}

void PowerupCardDetail::Initialization(PowerupType type) {
    // The type must be stored before the repaint, which reads it for the card, the copies and the
    // price.
    _type = type;
    GetNode().SetActive(true);
    UpdateUI();
}

void PowerupCardDetail::LevelUp() {
    PowerupCards::OnPowerupCardLevelUpButtonClick(_type);
    // Repainting directly shows the new level without relying on a diamond event to arrive.
    UpdateUI();
    Card->UIFlashImage->TriggerFlashEffect();
    SoundManager::PlaySound(SoundType::LevelUp);
}

void PowerupCardDetail::UpdateUI() {
    const CurrencyType currency = PowerupCards::GetCardCurrency();
    Card->UpdateCardUI(_type, PowerupCards::GetPowerupCardLevel(_type));
    Copies.Show(_type);
    Purchase::ShowBalance(*CurrencyContainerReference, currency);
    Purchase::ShowPrice(*LevelUpButtonReference, currency, PowerupCards::GetPowerupCardLevelUpCost(_type),
                        PowerupCards::CanPowerupCardLevelUp(_type));
}

} // namespace MyScript
