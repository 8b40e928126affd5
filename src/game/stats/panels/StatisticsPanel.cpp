/*
 * Lays out the statistics window with its backdrop and its menu button, and returns references to
 * the parts that its owner works with.
 */
#include "game/stats/panels/StatisticsPanel.h"

#include "game/core/ui/UIManager.h"

namespace MyScript {

StatisticsPanel StatisticsPanel::Build(Node& parent) {
    using namespace Engine;
    Engine::Button& backdrop = Ui::Backdrop(parent, "DimmedButton");
    // Backdrop and frame are hidden separately, so whoever opens the panel can show the frame
    // alone.
    backdrop.SetShown(false);
    auto dialog = Ui::Dialog(parent, "StatisticsObj", "UI/Statistics/Title",
                             {.Anchor = Anchor::Bottom, .Margin = 12, .Width = 560, .Height = 596});
    dialog.Frame.SetShown(false);
    // No click handler is attached here. The buttons do nothing until the owner listens to them.
    return {
        .Obj = dialog.Frame,
        .DimmedButton = backdrop,
        .CloseButton = dialog.CloseButton,
        .Content = Ui::List(dialog.Body, "StatisticsContent", {.Grow = 1, .Gap = 4}).GetNode(),
        .Button = UIManager::AddMenuButton(MenuSlot::Statistics, "StatisticsButton", Icons::Stats),
    };
}

} // namespace MyScript
