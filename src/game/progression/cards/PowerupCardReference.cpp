/*
 * Builds and paints the views of a card: the tile in the collection, the chip in a slot and the
 * chip for a bought card. A tile is tied to one type when built and is repainted by `UpdateUI`.
 * The chips are built blank and receive their type from `ShowEquipped` or `ShowBought`, so one
 * chip can serve different cards in turn. A long press opens the detail window on all three, while
 * a tap equips or removes a card on the first two.
 */
#include "game/progression/cards/PowerupCardReference.h"

#include "game/progression/cards/PowerupCardDetail.h"
#include "game/progression/cards/PowerupCards.h"
#include "game/progression/powerups/PowerupManager.h"

namespace MyScript {

using namespace Engine;

namespace {

constexpr LabelStyle CardTitle = Theme::Body.Sized(20).Centred();

// The window is looked up when the press happens, so it need not exist yet when the card is built.
auto OpenDetail(PowerupType type) {
    return [type] { PowerupCardDetail::Instance().Initialization(type); };
}

// `press` is held by reference and must outlive the handler. Asking it for `HasHeld` keeps the
// click that ends a long press from also equipping the card or taking it off.
auto ToggleEquipped(const UIOnHoldEvent& press, PowerupType type) {
    return [&press, type] {
        if (!press.HasHeld()) PowerupCards::OnPowerupCardButtonClick(type);
    };
}

} // namespace

CardCopiesBar CardCopiesBar::Build(Node& parent, float height) {
    Bar& bar = Ui::Bar(parent, "QuantitySlider", Palette::Blue, {.Height = height});
    // The text scales with the bar: a height of 26 gives a size of 17.68, and 36 gives 24.48.
    return {bar, Ui::Value(bar, "QuantityText", {}, Theme::Hud.Sized(height * 0.68f))};
}

void CardCopiesBar::Show(PowerupType type) const {
    const int copies = PowerupCards::GetPowerupCardQuantity(type);
    const int need = PowerupCards::GetPowerupCardNextLevelQuantity(type);
    const bool isMaxed = PowerupCards::IsPowerupCardMaxLevel(type);

    // A need of 0 means there is no count to aim for and reads "--". The top level overrides that
    // with its translated word.
    std::string goal = need == 0 ? "--" : std::to_string(need);
    if (isMaxed) goal = Localization::Translate("General/Max");
    QuantityText->SetText(fmt::format("{} / {}", copies, goal));
    // The full bar for a need of 0 also avoids a division by zero. Otherwise 3 copies of 12 fill
    // it to 0.25.
    QuantitySlider->SetValue(isMaxed || need == 0 ? 1.0f : static_cast<float>(copies) / static_cast<float>(need));
    // The top level is tested first, so gold wins over green. With a need of 0, even 0 copies
    // count as enough and give green.
    QuantitySlider->FillColor = isMaxed ? Palette::Gold : copies >= need ? Palette::Green : Palette::Blue;
}

PowerupCardReference& PowerupCardReference::Build(Node& parent, PowerupType type) {
    const Color color = PowerupManager::GetPowerupRarityColor(type);
    auto& button = Ui::CardButton(parent, fmt::format("{}Card", type), {.Padding = 3, .Gap = 0});
    auto& tile = button.GetNode().Add<PowerupCardReference>();
    tile._type = type;
    tile.Button = button;
    tile.OnHoldStart = OpenDetail(type);
    button.OnClick.Connect(tile, ToggleEquipped(tile, type));

    tile.LevelText = Ui::Banner(button, "LevelText", {}, color, {.Height = 30});
    tile.LevelText->Style.Size = 20;
    tile.LevelText->Skin.Radius = 11;
    Widget& body = Ui::Column(button, "Body", {.Padding = {6, 12, 6, 6}, .Gap = 4});
    Ui::Medallion(body, "IconImage", PowerupManager::GetPowerupIcon(type), color, 72, {.Padding = 11});
    Ui::Label(body, "TitleTextLocalize", PowerupManager::GetTitleLocalizeTerm(type), CardTitle, {.Height = 52});
    tile.Copies = CardCopiesBar::Build(body, 26);

    const Skin veil{.Fill = Palette::Night.WithAlpha(0.62f), .Radius = Theme::Card.Radius};
    // The veil and then the focus frame are added after the body, so that they lie over the card's
    // content.
    tile.DisableUIObj = Ui::Box(button, "DisableUIObj", veil, {.Anchor = Anchor::Fill});
    Ui::Icon(*tile.DisableUIObj, "Lock", Icons::Lock, 32, {.Anchor = Anchor::TopRight, .Offset = {-6, 38}});
    tile.ActiveObj = FocusImageReference::Build(button, Theme::Card.Radius);
    return tile;
}

// `Build` leaves the level and the copies blank, so a new tile needs this call before it shows
// anything true.
void PowerupCardReference::UpdateUI() const {
    using enum FocusImageReference::State;
    LevelText->SetText(fmt::format("{} / {}", PowerupCards::GetPowerupCardLevel(_type),
                                   PowerupManager::GetPowerupMaxLevelText(_type)));
    Copies.Show(_type);
    DisableUIObj->SetShown(!PowerupCards::IsCardAvailable(_type));
    ActiveObj->SetCurrentState(PowerupCards::IsEquipped(_type) ? Both : None);
}

void ActivePowerupCardReference::BuildEquipped(Node& node) {
    auto& button = Ui::CardButton(node, Ui::Self, {.Padding = {6, 6, 16, 6}, .Gap = 10}, Flow::Row);
    auto& chip = node.Add<ActivePowerupCardReference>();
    chip.Button = button;
    chip.IconImage = IconRarityReference::Build(button, "IconImage", 52);
    chip.TitleTextLocalize = Ui::Label(button, "TitleTextLocalize", {}, Theme::Body, {.Grow = 1});
    Ui::Icon(button, "Remove", Icons::Close, 20).Tint = Palette::Muted;
}

void ActivePowerupCardReference::BuildBought(Node& node) {
    // The size comes from the same constant that `MakeRoomFor` reckons with, so the cards fit the
    // grid made for them.
    auto& button = Ui::CardButton(node, Ui::Self,
                                  {.Width = BoughtSize.X, .Height = BoughtSize.Y, .Padding = {8, 22, 8, 8}, .Gap = 6});
    button.Entrance = Entrance::Pop;
    auto& chip = node.Add<ActivePowerupCardReference>();
    chip.Button = button;
    chip.IconImage = IconRarityReference::Build(button, "IconImage", 96);
    chip.TitleTextLocalize = Ui::Label(button, "TitleTextLocalize", {}, CardTitle, {.Height = 52});
    // The quantity and the flash are set only in this builder, so `ShowBought` must not be called
    // on a chip from `BuildEquipped`.
    chip.QuantityText =
        Ui::Pill(button, "QuantityText", {}, Palette::Gold, {.Anchor = Anchor::TopRight, .Offset = {-5, 5}});
    chip.UIFlashImage = UIFlashImage::Build(button);
}

void ActivePowerupCardReference::Show(PowerupType type) {
    IconImage->UpdateUI(type);
    TitleTextLocalize->SetTerm(PowerupManager::GetTitleLocalizeTerm(type));
    OnHoldStart = OpenDetail(type);
    // A reused chip still carries the handler of its last card. Clearing must come before
    // `ShowEquipped` connects the new one, or a tap would toggle both cards.
    Button->OnClick.Clear();
}

void ActivePowerupCardReference::ShowEquipped(PowerupType type) {
    Show(type);
    Button->OnClick.Connect(*this, ToggleEquipped(*this, type));
}

void ActivePowerupCardReference::ShowBought(PowerupType type, int count) {
    // No click is connected after this, so a tap on a bought card does nothing.
    Show(type);
    QuantityText->SetText(fmt::format("x{}", count));
    UIFlashImage->FlashColor = PowerupManager::GetPowerupRarityColor(type).WithAlpha(0.8f);
    UIFlashImage->TriggerFlashEffect();
}

} // namespace MyScript
