/*
 * Groups the drawings by the first folder of their path and adds one picture per group to the
 * album. `TourSprites` collects the groups in a sorted map, and `BuildSheet` lays each one out in
 * a grid that fills the canvas.
 */
#include <map>

#include "engine/storage/Config.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "playtest/screens/Tour.h"

namespace Playtest {

using namespace Engine;

namespace {

/// Lays the drawings over the whole screen, as large as their number allows.
Node& BuildSheet(const std::vector<std::filesystem::path>& drawings) {
    constexpr float Margins = 30.0f;
    constexpr LabelStyle Caption = Theme::Caption.Sized(12).Centred().OneLine().With(&LabelStyle::LeastScale, 0.1f);

    const float count = static_cast<float>(drawings.size());
    // Picks a grid with roughly square cells. For 40 drawings on a canvas of 1600 by 900 the root
    // of 22.5 rounds up to 5 rows, which gives 8 columns and pictures of min(200, 180) - 30 = 150.
    // The list must not be empty, or this would divide zero by zero.
    const float rows = std::ceil(std::sqrt(count * Canvas::Size().Y / Canvas::Size().X));
    const float columns = std::ceil(count / rows);
    const float size = std::min(Canvas::Size().X / columns, Canvas::Size().Y / rows) - Margins;

    Widget& sheet = Ui::Box(Canvas::Root(), "Sheet", {.Fill = Palette::Night}, {.Anchor = Anchor::Fill});
    Widget& grid = Ui::Grid(sheet, "Drawings",
                            {.Anchor = Anchor::Fill, .Padding = 4, .Gap = 4, .Columns = static_cast<int>(columns)});
    for (const auto& drawing : drawings) {
        Widget& cell = Ui::Column(grid, "Cell", {.Gap = 2});
        Ui::Icon(cell, "Picture", Sprite(drawing.string()), size, {.AlignSelf = Align::Centre});
        Ui::Value(cell, "Name", drawing.filename().string(), Caption);
    }
    return sheet;
}

} // namespace

void TourSprites(Album& album) {
    std::map<std::string, std::vector<std::filesystem::path>> folders;
    for (const std::filesystem::path file : Assets::List("art", ".svg")) {
        // "art/icons/ui/star.svg" becomes "icons/ui/star" and goes into the group "icons".
        const std::filesystem::path drawing = file.lexically_relative("art").replace_extension();
        folders[drawing.begin()->string()].push_back(drawing);
    }
    for (const auto& [folder, drawings] : folders) {
        Node& sheet = BuildSheet(drawings);
        album.Add(fmt::format("sprites-{}", folder));
        // Without this the next sheet would be laid over the old one.
        sheet.Destroy();
    }
}

} // namespace Playtest
