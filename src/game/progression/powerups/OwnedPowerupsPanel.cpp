/*
 * Builds the menu button and the dialog for the run's powerups, both hidden, and returns them as
 * references; clicks and rows are left to the holder of the panel.
 */
#include "game/progression/powerups/OwnedPowerupsPanel.h"

#include "game/core/ui/UIManager.h"

namespace MyScript {

using namespace Engine;

OwnedPowerupsPanel OwnedPowerupsPanel::Build(Node& parent) {
    OwnedPowerupsPanel panel;
    // Only the dialog goes under `parent`. The button is placed through the menu's own slot.
    panel.PowerupButton = UIManager::AddMenuButton(MenuSlot::Powerups, "PowerupButton", Icons::Upgrade);
    panel.PowerupButton->SetShown(false);

    const auto dialog =
        Ui::Dialog(parent, "ActivePowerupObj", "Powerup/Owned/Title",
                   {.Anchor = Anchor::TopLeft, .Margin = {240, 116, 12, 12}, .Width = 372, .MaxHeight = 520});
    panel.ActivePowerupObj = dialog.Frame;
    panel.ActivePowerupObj->SetShown(false);
    panel.CloseButton = dialog.CloseButton;
    panel.EmptyText = Ui::Label(dialog.Body, "EmptyText", "Powerup/Owned/Empty", Theme::Caption.Centred());
    panel.ActivePowerupContent = Ui::List(dialog.Body, "ActivePowerupContent");
    return panel;
}

} // namespace MyScript
