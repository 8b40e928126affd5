/*
 * Builds and fills one row of the leaderboard, used for the listed players and for the player's
 * own entry. Build lays out the parts once, and Show can then be called again with any other
 * entry, since it sets every part that depends on one.
 */
#include "game/frontend/online/LeaderboardEntryContainer.h"

namespace MyScript {

using namespace Engine;

namespace {

// Indexed by the rank, which counts from zero, so the first colour belongs to rank 0.
constexpr std::array MedalColors{Palette::Gold, Color::Hex(0xd5dcec), Color::Hex(0xe0975a)};

} // namespace

LeaderboardEntryContainer& LeaderboardEntryContainer::Build(Node& parent, Ui::Name name) {
    Widget& strip = Ui::Strip(parent, name, Columns);
    auto& row = AddHolder<LeaderboardEntryContainer>(strip);
    row.RankText = Ui::Pill(strip, "RankText", {}, Palette::Gold, {.Width = RankWidth, .Padding = {6, 0}});
    row.NameText = Ui::Value(strip, "NameText", {}, Theme::Body.Sized(24).OneLine().Literal(), {.Grow = 1});
    row._crown = Ui::Icon(strip, "Crown", Icons::Crown, 34);
    row.ScoreText = Ui::Value(strip, "ScoreText", {}, Theme::Number.Sized(26).In(Palette::Gold), {.MinWidth = 44});
    return row;
}

// Rank 0 is shown as 1. The rank is widened to 64 bits before the addition, so that the largest
// 32-bit value does not overflow.
void LeaderboardEntryContainer::Show(const ServerData::LeaderboardEntryStats& entry) {
    // A cached rank comes from a file, so it may be any number at all.
    RankText->SetText(fmt::to_string(std::int64_t{entry.Rank} + 1));
    NameText->SetText(entry.PlayerName);
    ScoreText->SetText(fmt::to_string(entry.Score));

    // Both ends are checked before the rank is used as an index: with three colours, 2 still gets
    // a medal, while 3 and -1 get the plain look.
    const bool hasMedal = entry.Rank >= 0 && entry.Rank < std::ssize(MedalColors);
    RankText->Skin.Fill = hasMedal ? MedalColors[static_cast<std::size_t>(entry.Rank)] : Palette::PanelEdge;
    RankText->Style.Color = hasMedal ? Palette::Ink : Palette::Paper;
    _crown->SetShown(entry.Rank == 0);
}

} // namespace MyScript
