/*
 * Builds the hidden leaderboard window: headings, the list, the text for an empty list and the
 * player's own row. No listed row is made here. ServerManager spawns them from RowTemplate into
 * LeaderboardContent, and shows or hides the window and its parts through the returned references.
 */
#include "game/frontend/online/LeaderboardPanel.h"

#include "engine/actors/KeyShortcut.h"

namespace MyScript {

using namespace Engine;

namespace {

constexpr LabelStyle Heading = Theme::Caption.OneLine();

// Uses the same padding, gap and rank width as the rows, so a change to the columns has to be made
// in LeaderboardEntryContainer to reach both.
void AddHeadings(Node& parent) {
    Widget& row = Ui::Row(parent, "Headings", LeaderboardEntryContainer::Columns);
    Ui::Label(row, "Rank", "Server/Leaderboard/Rank", Heading.Centred(),
              {.Width = LeaderboardEntryContainer::RankWidth});
    Ui::Label(row, "Player", "Server/Leaderboard/Player", Heading, {.Grow = 1});
    Ui::Label(row, "Score", "Server/Leaderboard/Best Floor", Heading.Right());
}

LeaderboardEntryContainer& AddPlayerRow(Node& parent) {
    Ui::Label(parent, "Heading", "Server/Leaderboard/Your Rank", Heading, {.Padding = {12, 0}});
    auto& row = LeaderboardEntryContainer::Build(parent, "PlayerLeaderboardEntryContainer");
    row.Root().Layout.MinHeight = 56;
    row.Root().Skin.Edge = Palette::Ember;
    row.Root().Skin.EdgeWidth = 3;
    return row;
}

} // namespace

LeaderboardPanel LeaderboardPanel::Build(Node& parent) {
    const auto window = Ui::Window(parent, "LeaderboardObj", "Server/Leaderboard/Title",
                                   {.Width = 760, .Height = 684, .Padding = {22, 12, 22, 18}, .Gap = 6});
    window.Root.SetShown(false);
    // Escape sits on the close button, whose click ServerManager connects to hiding the window.
    window.CloseButton.GetNode().Add<KeyShortcut>(Key::Escape);

    LeaderboardPanel panel;
    panel.LeaderboardObj = window.Root;
    panel.CloseButton = window.CloseButton;
    panel.DimmedButton = window.DimmedButton;

    AddHeadings(window.Body);
    // Only a recipe: it builds the row directly on the root node it is handed, each time the pool
    // needs a new one.
    panel.RowTemplate = {"LeaderboardEntry", [](Node& root) { LeaderboardEntryContainer::Build(root, Ui::Self); }};
    panel.LeaderboardContent = Ui::List(window.Body, "LeaderboardContent", {.Grow = 1, .Gap = 6});
    // Lies beside the list and not in it, because ServerManager clears all children of
    // LeaderboardContent before it shows new rows.
    panel.EmptyText = Ui::Label(window.Body, "EmptyText", "Server/Leaderboard/Empty", Theme::Caption.Centred(),
                                {.Anchor = Anchor::Centre});

    // Holds the heading and the row together, so that hiding this one node removes both.
    panel.PlayerObj = Ui::Column(window.Body, "PlayerObj", {.Gap = 4});
    panel.PlayerLeaderboardEntryContainer = AddPlayerRow(*panel.PlayerObj);
    return panel;
}

} // namespace MyScript
