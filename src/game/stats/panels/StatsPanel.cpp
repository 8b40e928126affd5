/*
 * Lays out the stats window as two titled lists side by side, one for the hero and a wider one for
 * the bonuses, and returns references for its owner to fill and wire up.
 */
#include "game/stats/panels/StatsPanel.h"

#include "game/core/ui/UIManager.h"

namespace MyScript {
namespace {

using namespace Engine;

// The share is the column's weight in the row: 4 and 5 split the spare width into 4/9 and 5/9.
// Within the column, the list grows into the height that the title leaves.
ScrollList& TitledList(Node& parent, Ui::Name name, Ui::Term title, float share) {
    auto& column = Ui::Column(parent, fmt::format("{}Column", name), {.Grow = share});
    Ui::Label(column, "Title", title, Theme::Body.In(Palette::Gold).OneLine(), {.Padding = {6, 0}});
    return Ui::List(column, name, {.Grow = 1, .Gap = 4});
}

} // namespace

StatsPanel StatsPanel::Build(Node& parent) {
    auto dialog = Ui::Dialog(parent, "GlobalStatsObj", "UI/Stats/Title",
                             {.Anchor = Anchor::Bottom, .Margin = 12, .Width = 900, .Height = 596});
    // Starts hidden, and no handler is attached here to show it.
    dialog.Frame.SetShown(false);

    auto& columns = Ui::Row(dialog.Body, "Columns", {.Grow = 1, .Gap = 20});
    return {
        .GlobalStatsObj = dialog.Frame,
        .CloseButton = dialog.CloseButton,
        .CharacterStatsContent = TitledList(columns, "CharacterStatsContent", "UI/Stats/Hero", 4).GetNode(),
        .GlobalStatContainerTransform = TitledList(columns, "GlobalStatContainer", "UI/Stats/Bonuses", 5).GetNode(),
        .GlobalStatsButton = UIManager::AddMenuButton(MenuSlot::Stats, "GlobalStatsButton", Icons::Swords),
    };
}

void StatsPanel::AddGroupHeading(std::string_view term) const {
    // A heading is one more child of the bonus list, so its place depends on when it is added
    // among the rows.
    Ui::Label(*GlobalStatContainerTransform, "Heading", term, Theme::Caption, {.Padding = {6, 8, 6, 2}});
}

} // namespace MyScript
