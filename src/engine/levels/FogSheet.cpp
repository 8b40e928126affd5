/*
 * Draws the fog from a shared density grid, which it reads afresh on each draw. The visible part
 * is walked row by row: a run of fully covered cells becomes one rectangle, and DrawThinCell
 * blends a thinner cell from its corners. Without a grid, nothing is drawn.
 */
#include "engine/levels/FogSheet.h"

namespace Engine {

Rect FogSheet::Bounds() const {
    return Density ? Density->Area().Grown(1).ToRect() : Rect{};
}

void FogSheet::Draw(Painter& painter, const View& view) const {
    if (!Density || Tint.A <= 0.0f) return;
    const Rect seen = Bounds().Intersection(view.Visible);
    const Vec2i first{FloorToInt(seen.Min.X), FloorToInt(seen.Min.Y)};
    const Vec2i end{CeilToInt(seen.Max.X), CeilToInt(seen.Max.Y)};

    for (int y = first.Y; y < end.Y; ++y) {
        for (int x = first.X; x < end.X;) {
            const int start = x;
            while (x < end.X && (*Density)[{x, y}] >= 1.0f) ++x;
            if (x > start) {
                painter.Fill(view.ToScreen(CellRect{{start, y}, {x, y + 1}}.ToRect()), Tint);
            } else {
                // The run was empty, so x must move on here or the loop would never end.
                DrawThinCell(painter, view, {x++, y});
            }
        }
    }
}

void FogSheet::DrawThinCell(Painter& painter, const View& view, Vec2i cell) const {
    // Cells that share a point compute the same maximum for it, so their edges match. A clear cell
    // whose only fogged neighbour is to the west, at 1, fades from full tint to none across its
    // width.
    const auto cornerAt = [&](Vec2i point) {
        const CellGrid<float>& grid = *Density;
        const float density =
            std::max({grid[point], grid[point + West], grid[point + South], grid[point + South + West]});
        return Corner{view.ToScreen(point.ToVec2()), Tint.WithAlpha(Tint.A * density)};
    };
    const std::array corners{cornerAt(cell), cornerAt(cell + East), cornerAt(cell + East + North),
                             cornerAt(cell + North)};
    if (std::ranges::any_of(corners, [](const Corner& corner) { return corner.Tint.A > 0.0f; }))
        painter.Quad({}, corners);
}

} // namespace Engine
