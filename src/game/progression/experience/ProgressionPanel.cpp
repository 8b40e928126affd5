/*
 * Lays out a fixed head, with room for the experience bar beside an info button, above a scrolling
 * list of levels.
 */
#include "game/progression/experience/ProgressionPanel.h"

#include "engine/ui/Ui.h"

namespace MyScript {

using namespace Engine;

ProgressionPanel ProgressionPanel::Build(Node& parent) {
    ProgressionPanel panel;
    Widget& column = Ui::Column(parent, "Progression", {.Anchor = Anchor::Fill});
    Widget& head = Ui::Row(column, "Head", {.Gap = 0});
    panel.ExperienceContent = Ui::Stack(head, "ExperienceContent", {.Grow = 1});
    panel.InfoButton = Ui::IconButton(head, "ProgressionInfoButton", Icons::Info);
    // Growing gives the list the height that the head leaves over.
    panel.ProgressionLevelContainerContent = Ui::List(column, "ProgressionLevelContainerContent", {.Grow = 1});
    return panel;
}

} // namespace MyScript
