#include "engine/physics/Collider.h"

namespace Engine {
namespace {

/// Cells that can be asked for by position.
class CellSet {
public:
    explicit CellSet(std::vector<Vec2i> cells) : _cells(std::move(cells)) {
        std::ranges::sort(_cells);
        _cells.erase(std::ranges::unique(_cells).begin(), _cells.end());
    }

    bool Has(Vec2i cell) const { return std::ranges::binary_search(_cells, cell); }

    /// Column by column, each from the bottom up.
    std::span<const Vec2i> All() const { return _cells; }

private:
    std::vector<Vec2i> _cells;
};

/// Covers the cells with few boxes: unbroken columns, each joined with the same column to its left.
std::vector<Shape> CoverWithBoxes(const CellSet& cells) {
    std::vector<Rect> boxes;
    for (const Vec2i bottom : cells.All()) {
        if (cells.Has(bottom - Vec2i{0, 1})) continue;
        Vec2i top = bottom;
        while (cells.Has(top)) ++top.Y;

        const Rect column{bottom.ToVec2(), top.ToVec2() + Vec2{1.0f, 0.0f}};
        const auto left = std::ranges::find_if(
            boxes, [&](const Rect& box) { return box.Max == top.ToVec2() && box.Min.Y == column.Min.Y; });
        if (left != boxes.end()) {
            left->Max = column.Max;
        } else {
            boxes.push_back(column);
        }
    }

    std::vector<Shape> shapes;
    std::ranges::transform(boxes, std::back_inserter(shapes), &Shape::Box);
    return shapes;
}

/// The straight stretch of outline that faces `outward` and begins at this cell, if one does.
std::optional<std::array<Vec2, 4>> EdgeFrom(const CellSet& cells, Vec2i first, Vec2i outward) {
    const Vec2i along{-outward.Y, outward.X};
    const auto isExposed = [&](Vec2i cell) { return cells.Has(cell) && !cells.Has(cell + outward); };
    if (!isExposed(first) || isExposed(first - along)) return std::nullopt;

    Vec2i last = first;
    while (isExposed(last + along)) last = last + along;

    const auto corner = [&](Vec2i cell, Vec2i step) {
        return cell.ToVec2() + (Vec2i{1, 1} + outward + step).ToVec2() * 0.5f;
    };
    const auto beyond = [&](Vec2i cell, Vec2i step) {
        const bool isInnerCorner = cells.Has(cell + step + outward);
        return corner(cell, step) + outward.ToVec2() * (isInnerCorner ? 1.0f : -1.0f);
    };
    return std::array{beyond(first, along * -1), corner(first, along * -1), corner(last, along), beyond(last, along)};
}

} // namespace

void TileCollider::SetCells(std::vector<Vec2i> cells) {
    const CellSet set(std::move(cells));
    _outline.clear();
    for (const Vec2i cell : set.All()) {
        for (const Vec2i outward : {Vec2i{1, 0}, Vec2i{0, 1}, Vec2i{-1, 0}, Vec2i{0, -1}}) {
            if (const auto edge = EdgeFrom(set, cell, outward)) _outline.push_back(*edge);
        }
    }
    SetShapes(CoverWithBoxes(set));
}

} // namespace Engine
