/*
 * Builds a dimmed backdrop with a column on it that holds one powerup card and a close button, and
 * has the card filled in for a type and level. Build has to run first, since UpdateModal
 * dereferences the card that it stores.
 */
#include "game/core/modals/PowerupModal.h"

#include "game/progression/powerups/PowerupManager.h"
#include "game/progression/powerups/PowerupReference.h"

namespace MyScript {

using namespace Engine;

void PowerupModal::Build(Node& root) {
    auto& modal = root.Add<PowerupModal>();
    modal.BindBackdrop(Ui::Backdrop(Ui::Layer(root, Ui::Self), "DimmedButton"));

    Widget& frame = Ui::Column(root, "Frame", {.Anchor = Anchor::Centre, .Margin = 12, .Gap = 20});
    frame.Entrance = Entrance::Pop;
    // In here the member hides the type of the same name, so the template argument needs `class`.
    modal.PowerupReference =
        frame.GetNode().Build("PowerupReference", PowerupReference::Build).Get<class PowerupReference>();
    modal.PowerupReference->Button->IsQuiet = true;
    modal.CloseButton = Ui::Button(frame, "CloseButton", "General/Close", Theme::Secondary, {.Width = 240});
    modal.CloseOnClick(*modal.CloseButton);
}

void PowerupModal::UpdateModal(PowerupType powerupType, int level, bool shouldQuickClose) {
    PowerupManager::SetPowerupContainer(*PowerupReference, powerupType, level);
    SetDimmedButton(shouldQuickClose);
}

} // namespace MyScript
