/*
 * Stores tiles row by row in one block that grows to hold whatever cell is set, and draws the part
 * of it near the view. `CellsIn` turns the view into a range of cells that lies within the block,
 * and the drawing code indexes by that range without further checks. The map is queued either
 * whole or, with `SortsByRow`, as one piece a row, whose number comes back to `DrawPiece`.
 */
#include "engine/render/TileMap.h"

#include "engine/render/Art.h"
#include "engine/render/RenderQueue.h"

namespace Engine {
namespace {

/// How far a drawing may reach out of its cell and still be drawn whenever it shows.
constexpr float LongestOverhang = 2.0f;

/// From a tile's drawing to the map's space.
Affine PlacementOf(const Tile& tile, Vec2i cell) {
    Vec2 right{1.0f, 0.0f};
    for (int turn = 0; turn < tile.QuarterTurns; ++turn) right = right.Perpendicular();
    // Only the x axis is negated, and the y axis comes from the unflipped `right`, so the flip
    // happens in the drawing's own space before the turns.
    const Affine aboutCentre{tile.FlipX ? -right : right, right.Perpendicular(), cell.ToVec2() + Vec2{0.5f, 0.5f}};
    const Vec2 size = Art::SizeOf(tile.Sprite);
    // A drawing of size (1, 2) spans (-0.5, -0.5) to (0.5, 1.5) about the cell's centre: its
    // bottom edge meets the cell's and the rest reaches upwards.
    return aboutCentre * Upright({{-size.X / 2.0f, -0.5f}, {size.X / 2.0f, size.Y - 0.5f}});
}

/// Each corner is worked out from its own place on the map, so that neighbours share it exactly and leave no crack.
void DrawTile(Painter& painter, const Affine& toScreen, const Tile& tile, Vec2i cell, Color tint, Blend blend) {
    const Affine placement = PlacementOf(tile, cell);
    const auto corner = [&](Vec2 uv) { return Corner{toScreen.Point(placement.Point(uv)), tint, uv}; };
    painter.Quad(tile.Sprite, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, blend);
}

} // namespace

bool TileMap::Cells::Contains(Vec2i cell) const {
    return cell.X >= Min.X && cell.X < Max.X && cell.Y >= Min.Y && cell.Y < Max.Y;
}

std::size_t TileMap::Cells::IndexOf(Vec2i cell) const {
    // Valid only for a cell that `Contains` accepts; another could land on a different cell's
    // index. With `Min` (-8, -8) and `Max` (8, 8), cell (0, 0) is 8 * 16 + 8 = 136.
    return static_cast<std::size_t>((cell.Y - Min.Y) * (Max.X - Min.X) + cell.X - Min.X);
}

void TileMap::Set(Vec2i cell, Tile tile) {
    if (!_cells.Contains(cell)) {
        // Emptying a cell outside the block changes nothing, so it must not grow the block.
        if (!tile.Sprite) return;
        GrowToHold(cell);
    }
    _tiles[_cells.IndexOf(cell)] = tile;
}

Tile TileMap::At(Vec2i cell) const {
    return _cells.Contains(cell) ? _tiles[_cells.IndexOf(cell)] : Tile{};
}

void TileMap::GrowToHold(Vec2i cell) {
    // A margin, so that filling a map cell by cell does not copy it each time.
    constexpr int Margin = 8;
    // An empty map starts from a range of no size at the cell, so it does not stretch from the
    // origin. A first cell of (3, 4) gives (3, 4) to (11, 12), and setting (2, 4) next moves
    // `Min.X` to -6.
    Cells grown = _tiles.empty() ? Cells{cell, cell} : _cells;
    if (cell.X < grown.Min.X) grown.Min.X = cell.X - Margin;
    if (cell.Y < grown.Min.Y) grown.Min.Y = cell.Y - Margin;
    if (cell.X >= grown.Max.X) grown.Max.X = cell.X + Margin;
    if (cell.Y >= grown.Max.Y) grown.Max.Y = cell.Y + Margin;

    const Vec2i size = grown.Max - grown.Min;
    std::vector<Tile> tiles(static_cast<std::size_t>(size.X * size.Y));
    for (int y = _cells.Min.Y; y < _cells.Max.Y; ++y) {
        const Vec2i first{_cells.Min.X, y};
        // A new width shifts where each row begins, so rows are copied one at a time. `_cells`
        // must still describe the old block here.
        std::copy_n(&_tiles[_cells.IndexOf(first)], _cells.Max.X - first.X, &tiles[grown.IndexOf(first)]);
    }
    _cells = grown;
    _tiles = std::move(tiles);
}

Rect TileMap::Bounds() const {
    return WorldBounds(Rect{_cells.Min.ToVec2(), _cells.Max.ToVec2()}.Grown(LongestOverhang));
}

TileMap::Cells TileMap::CellsIn(const View& view) const {
    const Affine placement = Placement();
    const Affine toLocal{placement.InverseVector({1.0f, 0.0f}), placement.InverseVector({0.0f, 1.0f}),
                         placement.InversePoint({})};
    // Growing comes first, to catch tiles outside the view that reach into it, and the
    // intersection then keeps to stored cells. A view from 0.5 to 3.2 on a map from 0 to 8 grows
    // to -1.5 to 5.2 and ends as cells 0 to 5.
    const Rect area =
        toLocal.Bounds(view.Visible).Grown(LongestOverhang).Intersection({_cells.Min.ToVec2(), _cells.Max.ToVec2()});
    return {{FloorToInt(area.Min.X), FloorToInt(area.Min.Y)}, {CeilToInt(area.Max.X), CeilToInt(area.Max.Y)}};
}

void TileMap::Enqueue(RenderQueue& queue, const View& view) const {
    const Affine placement = Placement();
    if (!SortsByRow) return queue.Add(*this, placement.Origin.Y + SortingOffset);
    const Cells cells = CellsIn(view);
    for (int row = cells.Min.Y; row < cells.Max.Y; ++row)
        queue.Add(*this, placement.Point(Vec2i{0, row}.ToVec2()).Y + SortingOffset, row);
}

void TileMap::DrawPiece(Painter& painter, const View& view, int row) const {
    // A map queued whole has piece 0, which is not a row number.
    if (!SortsByRow) return Draw(painter, view);
    DrawRow(painter, view.WorldToScreen * Placement(), CellsIn(view), row);
}

void TileMap::Draw(Painter& painter, const View& view) const {
    const Affine toScreen = view.WorldToScreen * Placement();
    const Cells cells = CellsIn(view);
    // Upper rows go first, so that a tall tile covers the row behind it.
    for (int row = cells.Max.Y - 1; row >= cells.Min.Y; --row) DrawRow(painter, toScreen, cells, row);
}

void TileMap::DrawRow(Painter& painter, const Affine& toScreen, const Cells& cells, int row) const {
    for (Vec2i cell{cells.Min.X, row}; cell.X < cells.Max.X; ++cell.X) {
        const Tile& tile = _tiles[_cells.IndexOf(cell)];
        if (tile.Sprite) DrawTile(painter, toScreen, tile, cell, Tint, Blend);
    }
}

} // namespace Engine
