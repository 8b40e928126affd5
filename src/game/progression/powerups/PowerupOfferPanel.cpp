/*
 * Builds the layer on which cards are offered and sizes their row. Build makes the hidden layer
 * with its title, empty grid and re-roll button, and hands back references to them. It sets no
 * column count, so MakeRoomFor has to be told how many cards the grid will hold.
 */
#include "game/progression/powerups/PowerupOfferPanel.h"

#include "engine/ui/Ui.h"
#include "game/progression/powerups/PowerupReference.h"

namespace MyScript {

using namespace Engine;

PowerupOfferPanel PowerupOfferPanel::Build(Node& parent) {
    PowerupOfferPanel panel;
    panel.Obj = Ui::Layer(parent, "PowerupOffer");
    panel.Obj->SetShown(false);
    Ui::Backdrop(*panel.Obj, "Backdrop");

    Widget& column = Ui::Column(*panel.Obj, "Offer",
                                {.Anchor = Anchor::Fill, .Padding = {20, 8}, .Gap = 26, .Justify = Justify::Centre});
    column.Entrance = Entrance::Fade;
    panel.Title = Ui::Label(column, "Title", "Powerup/Offer/Title", Theme::Title);
    panel.Content = Ui::Grid(column, "Content", {.Padding = {0, 0, 0, 12}});
    panel.ReRollButton = Ui::Button(column, "ReRollButton", "Powerup/Offer/Re Roll", Theme::Ember,
                                    {.Height = 78, .MinWidth = 242, .AlignSelf = Align::Centre});
    panel.ReRollButton->Label->Style.Size = 28;
    return panel;
}

// The cap on the width counts the gaps between cards but none after the last: three cards get 3 *
// (320 + 30) - 30 = 1020, four get 4 * (320 + 12) - 12 = 1316.
void PowerupOfferPanel::MakeRoomFor(std::size_t cardCount) const {
    Layout& row = Content->Layout;
    row.Columns = static_cast<int>(cardCount);
    row.Gap = cardCount > 3 ? 12.0f : 30.0f;
    row.MaxWidth = static_cast<float>(cardCount) * (PowerupReference::Width + row.Gap) - row.Gap;
}

} // namespace MyScript
