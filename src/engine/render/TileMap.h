#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

struct Tile {
    Engine::Sprite Sprite;

    /// Anticlockwise about the cell's centre, after the flip.
    std::uint8_t QuarterTurns = 0;
    bool FlipX = false;
};

/// A grid of sprites that join without seams. Cell (x, y) covers the node's space from (x, y) to (x + 1, y + 1), and
/// may be negative. A drawing larger than a cell stands on the middle of its cell's bottom edge. Only cells in view
/// cost anything to draw.
///     node.Add<TileMap>(SortingLayers::Floor).Set({3, 4}, {floor});
class TileMap final : public Renderer {
public:
    explicit TileMap(int sortingLayer = 0, int sortingOrder = 0) : Renderer(sortingLayer, sortingOrder) {}

    /// Sorts each row as standing at its bottom edge plus `SortingOffset`, so that characters pass behind its tiles.
    bool SortsByRow = false;

    /// A tile with no sprite empties the cell.
    void Set(Vec2i cell, Tile tile);
    Tile At(Vec2i cell) const;

    /// No tile has been set.
    bool IsEmpty() const { return _tiles.empty(); }

private:
    /// `Max` is one past the last cell.
    struct Cells {
        Vec2i Min;
        Vec2i Max;

        bool Contains(Vec2i cell) const;
        std::size_t IndexOf(Vec2i cell) const;
    };

    Rect Bounds() const override;
    void Draw(Painter& painter, const View& view) const override;
    void Enqueue(RenderQueue& queue, const View& view) const override;
    void DrawPiece(Painter& painter, const View& view, int row) const override;

    void GrowToHold(Vec2i cell);
    Cells CellsIn(const View& view) const;
    void DrawRow(Painter& painter, const Affine& toScreen, const Cells& cells, int row) const;

    Cells _cells;
    std::vector<Tile> _tiles;
};

} // namespace Engine
