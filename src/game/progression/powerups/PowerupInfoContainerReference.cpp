/*
 * Builds a row as a single wide button with icon, title and level, fills it for one powerup, and
 * opens a text modal on a tap. `UpdateUI` keeps the type that the tap reads later, so it has to
 * run first.
 */
#include "game/progression/powerups/PowerupInfoContainerReference.h"

#include "game/core/modals/ModalManager.h"
#include "game/core/ui/IconRarityReference.h"
#include "game/progression/powerups/PowerupManager.h"

namespace MyScript {

using namespace Engine;

void PowerupInfoContainerReference::Build(Node& node) {
    auto& button = Ui::CardButton(node, Ui::Self, {.Padding = {6, 6, 14, 6}, .Gap = 10}, Flow::Row);
    auto& row = node.Add<PowerupInfoContainerReference>();
    row.IconImage = IconRarityReference::Build(button, "IconImage", 54);
    row.LocalizeText = Ui::Label(button, "LocalizeText", {}, Theme::Body, {.Grow = 1});
    row.ValueText = Ui::Value(button, "ValueText", {}, Theme::Number.In(Palette::Gold));
    // Connected once, when the row is built. The tap reads `_type` at that moment, so `UpdateUI`
    // can change the powerup without a new connection.
    button.OnClick.Connect(row, [&row] { row.OpenModal(); });
}

void PowerupInfoContainerReference::UpdateUI(PowerupType type, int level) {
    _type = type;
    IconImage->UpdateUI(type);
    LocalizeText->SetTerm(PowerupManager::GetTitleLocalizeTerm(type));
    // The level is shown but not kept, so a raise needs another `UpdateUI`.
    ValueText->SetText(fmt::format("Lv.{}", level));
}

void PowerupInfoContainerReference::OpenModal() const {
    ModalManager::CreateDynamicTextModal(PowerupManager::GetTitleLocalizeTerm(_type), DynamicTextStats(_type));
}

} // namespace MyScript
