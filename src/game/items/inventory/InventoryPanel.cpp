/*
 * Builds the inventory's dialog and its menu button, and returns references to the controls that
 * other code updates later. Nothing is connected here: clicks and contents are left to the holder
 * of the returned panel.
 */
#include "game/items/inventory/InventoryPanel.h"

#include "game/core/ui/BaseHighlighterReference.h"
#include "game/core/ui/UIManager.h"

namespace MyScript {

using namespace Engine;

InventoryPanel InventoryPanel::Build(Node& parent) {
    auto dialog = Ui::Dialog(parent, "InventoryObj", "UI/Inventory/Title",
                             {.Anchor = Anchor::BottomRight, .Width = 500, .Height = 540, .Padding = {16, 8}});
    // The frame starts hidden, so the panel stays out of sight until something activates it.
    dialog.Frame.SetShown(false);

    InventoryPanel panel;
    panel.InventoryObj = dialog.Frame.GetNode();
    panel.CloseButton = dialog.CloseButton;

    auto& weight = Ui::Row(dialog.Body, "Weight");
    Ui::Icon(weight, "Icon", Icons::Weight, 36);
    Ui::Label(weight, "Label", "UI/Item/Weight", Theme::Body.OneLine());
    panel.WeightBar = Ui::Bar(weight, "WeightBar", Palette::Blue, {.Height = 32, .Grow = 1});
    // The text is a child of the bar, so the figures lie over the fill.
    panel.InventoryEquippedWeightText = Ui::Value(*panel.WeightBar, "InventoryEquippedWeightText", {}, Theme::Hud);

    const Layout slots{.Grow = 1, .Padding = {0, 2}, .Gap = 6, .Columns = 5};
    panel.InventoryItemsContentTransform = Ui::List(dialog.Body, "InventoryItemsContent", slots, Flow::Grid).GetNode();
    Ui::Label(dialog.Body, "Hint", "UI/Inventory/Hint", Theme::Caption.Centred().OneLine());

    panel.InventoryButton = UIManager::AddMenuButton(MenuSlot::Inventory, "InventoryButton", Icons::Bag);
    // The menu button starts hidden too, and InventoryUI shows it once a dungeon or the tutorial
    // calls for it.
    panel.InventoryButton->SetShown(false);
    panel.InventoryButtonHighlighterReference = BaseHighlighterReference::Build(*panel.InventoryButton);
    return panel;
}

} // namespace MyScript
