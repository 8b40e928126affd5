/*
 * Builds the widgets of the card step and of the window that shows bought cards, and returns
 * references to them. The step is a row with the collection on one side and the slots and shop on
 * the other, each made by its own helper. The card lists are left empty and the buttons
 * unconnected. `MakeRoomFor` is the one part that runs later: it sizes the bought window's grid
 * before the cards are put in.
 */
#include "game/progression/cards/PowerupCardPanel.h"

#include "game/core/ui/UIManager.h"
#include "game/progression/cards/PowerupCardReference.h"

namespace MyScript {

using namespace Engine;

namespace {

void BuildCollection(PowerupCardPanel& panel) {
    Widget& collection = Ui::Panel(*panel.PowerupCardPanelObj, "Collection", {.Grow = 1, .Padding = 16, .Gap = 10});
    Widget& head = Ui::Row(collection, "Head", {.Gap = 12});
    panel.PowerupCardInfoButtonReference = Ui::IconButton(head, "PowerupCardInfoButtonReference", Icons::Info);
    Ui::Label(head, "Hint", "Powerup/Powerup Card/Hint", Theme::Caption, {.Grow = 1});
    panel.PowerupCardCurrencyContainerReference =
        CurrencyRewardContainerReference::Build(head, "PowerupCardCurrencyContainerReference");
    panel.PowerupCardContent =
        Ui::List(collection, "PowerupCardContent", {.Grow = 1, .Gap = 10, .Columns = 5}, Flow::Grid);
}

// This side has a fixed width of 380, so the collection, which grows, takes the rest. The list of
// equipped cards grows in turn and keeps the buttons at the bottom.
void BuildSlotsAndShop(PowerupCardPanel& panel) {
    Widget& side = Ui::Panel(*panel.PowerupCardPanelObj, "Slots", {.Width = 380, .Padding = 16, .Gap = 6});
    panel.ActiveCardTextReference =
        StatContainerReference::Build(side, "ActiveCardTextReference", "Powerup/Powerup Card/Equipped");
    panel.ActivePowerupCardContent = Ui::List(side, "ActivePowerupCardContent", {.Grow = 1, .Gap = 6});

    // The `auto&` return type matters: without it the lambda would return a copy, not the button
    // in the tree. The text grows and aligns to the start, so the three buttons read as one
    // column.
    const auto priced = [&side](Ui::Name name, Ui::Term term, const ButtonLook& look) -> auto& {
        auto& button = TextLocalizeImageTextButton::Build(side, name, term, {}, look, {.Padding = {20, 8}});
        button.TextLocalize->Layout.Grow = 1;
        button.TextLocalize->Style.Align = Align::Start;
        return button;
    };
    panel.IncreaseActiveCardQuantityButtonReference =
        priced("IncreaseActiveCardQuantityButtonReference", "Powerup/Powerup Card/Add Slot", Theme::Secondary);
    Ui::Divider(side);
    panel.Get1CardButtonReference = priced("Get1CardButtonReference", "Powerup/Powerup Card/Get 1", Theme::Positive);
    panel.Get10CardsButtonReference = priced("Get10CardsButtonReference", "Powerup/Powerup Card/Get 10", Theme::Golden);
}

} // namespace

PowerupCardPanel PowerupCardPanel::Build(Node& parent) {
    PowerupCardPanel panel;
    panel.PowerupCardPanelObj = Ui::Row(parent, "PowerupCardPanelObj", {.Anchor = Anchor::Fill, .Gap = 16});
    panel.PowerupCardPanelObj->Entrance = Entrance::Fade;
    panel.PowerupCardPanelObj->SetShown(false);
    // Both helpers build into `PowerupCardPanelObj`, so it must exist by now. Their order is also
    // the order of the two halves in the row.
    BuildCollection(panel);
    BuildSlotsAndShop(panel);
    return panel;
}

void PowerupCardPanel::BuildEmptySlot(Node& node) {
    constexpr Skin Outline{.Fill = Palette::Night, .Radius = 14, .EdgeWidth = 2};
    Widget& slot = Ui::Box(node, Ui::Self, Outline, {.Height = Theme::TouchSize});
    Ui::Label(slot, "Label", "Powerup/Powerup Card/Empty Slot", Theme::Caption.Centred());
}

PowerupCardGetPanel PowerupCardGetPanel::Build(Node& parent) {
    const auto window = Ui::Window(parent, "PowerupCardGetObj", "Powerup/Powerup Card/Bought",
                                   {.MinWidth = 440, .Padding = 20, .Gap = 14, .Align = Align::Centre});
    window.Root.SetShown(false);
    Widget& content = Ui::Grid(window.Body, "PowerupCardGetContent", {.Gap = 12, .Align = Align::Start});
    Ui::Label(window.Body, "Hint", "Powerup/Powerup Card/Bought Hint", Theme::Caption.Centred());
    // The values must follow the order of the struct's fields. The last two are both buttons, so
    // swapping them would still compile.
    return {window.Root, content, window.CloseButton, window.DimmedButton};
}

void PowerupCardGetPanel::MakeRoomFor(std::size_t cardCount) const {
    constexpr std::size_t LongestRow = 6;
    // Up to six cards stay in one row, and more are split over two, however many there are.
    const std::size_t rows = cardCount > LongestRow ? 2 : 1;
    // Division rounds up so that an odd card still gets a column: 7 cards give (7 + 1) / 2 = 4
    // columns, and 10 give 5. The count must be at least 1, as zero would leave no columns.
    const std::size_t columns = (cardCount + rows - 1) / rows;

    Layout& grid = PowerupCardGetContent->Layout;
    // A pitch is one card plus one gap, and the last card in a line needs no gap after it. With
    // the gap of 12 set in `Build`, 10 cards take 5 * 168 - 12 = 828 by 2 * 196 - 12 = 380.
    const Vec2 pitch = ActivePowerupCardReference::BoughtSize + Vec2{grid.Gap, grid.Gap};
    grid.Columns = static_cast<int>(columns);
    grid.Width = static_cast<float>(columns) * pitch.X - grid.Gap;
    grid.Height = static_cast<float>(rows) * pitch.Y - grid.Gap;
}

} // namespace MyScript
