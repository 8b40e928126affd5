#pragma once

#include <array>
#include <vector>

#include "engine/base/Rect.h"

namespace Engine {

inline constexpr Vec2i North{0, 1};
inline constexpr Vec2i West{-1, 0};
inline constexpr Vec2i South{0, -1};
inline constexpr Vec2i East{1, 0};

/// Anticlockwise, each a quarter turn from the one before.
inline constexpr std::array Compass{North, West, South, East};

/// The cell (x, y) is the unit square whose lower left corner is that point.
constexpr Vec2 CentreOf(Vec2i cell) {
    return cell.ToVec2() + Vec2{0.5f, 0.5f};
}

/// The cells from `Min` up to, but without, `Max`. A loop over it goes row by row, from the south west.
struct CellRect {
    class Iterator {
    public:
        constexpr Iterator(Vec2i cell, int left, int right) : _cell(cell), _left(left), _right(right) {}

        constexpr Vec2i operator*() const { return _cell; }
        constexpr bool operator==(const Iterator&) const = default;
        constexpr void operator++() {
            if (++_cell.X == _right) _cell = {_left, _cell.Y + 1};
        }

    private:
        Vec2i _cell;
        int _left;
        int _right;
    };

    Vec2i Min;
    Vec2i Max;

    static constexpr CellRect Of(Vec2i cell) { return {cell, cell + Vec2i{1, 1}}; }

    constexpr Vec2i Size() const { return Max - Min; }
    constexpr bool IsEmpty() const { return Max.X <= Min.X || Max.Y <= Min.Y; }
    constexpr Rect ToRect() const { return {Min.ToVec2(), Max.ToVec2()}; }

    constexpr bool Contains(Vec2i cell) const {
        return cell.X >= Min.X && cell.X < Max.X && cell.Y >= Min.Y && cell.Y < Max.Y;
    }
    constexpr bool Overlaps(const CellRect& other) const {
        return Min.X < other.Max.X && other.Min.X < Max.X && Min.Y < other.Max.Y && other.Min.Y < Max.Y;
    }

    constexpr CellRect Moved(Vec2i offset) const { return {Min + offset, Max + offset}; }
    constexpr CellRect Grown(int margin) const { return {Min - Vec2i{margin, margin}, Max + Vec2i{margin, margin}}; }

    constexpr CellRect Union(const CellRect& other) const {
        if (IsEmpty()) return other;
        return {{std::min(Min.X, other.Min.X), std::min(Min.Y, other.Min.Y)},
                {std::max(Max.X, other.Max.X), std::max(Max.Y, other.Max.Y)}};
    }

    constexpr Iterator begin() const { return IsEmpty() ? end() : Iterator{Min, Min.X, Max.X}; }
    constexpr Iterator end() const { return {{Min.X, Max.Y}, Min.X, Max.X}; }
};

/// A value for each cell of an area. Every cell beyond it reads as the value that the grid was filled with.
template <class T>
class CellGrid {
public:
    CellGrid() = default;
    CellGrid(CellRect area, T fill) : _area(area), _outside(fill), _values(area.Size().X * area.Size().Y, fill) {}

    const CellRect& Area() const { return _area; }
    T operator[](Vec2i cell) const { return _area.Contains(cell) ? _values[IndexOf(cell)] : _outside; }

    /// Does nothing beyond the area.
    void Set(Vec2i cell, T value) {
        if (_area.Contains(cell)) _values[IndexOf(cell)] = value;
    }

    void Fill(const CellRect& cells, T value) {
        for (const Vec2i cell : cells) Set(cell, value);
    }

private:
    std::size_t IndexOf(Vec2i cell) const { return (cell.Y - _area.Min.Y) * _area.Size().X + cell.X - _area.Min.X; }

    CellRect _area;
    T _outside{};
    std::vector<T> _values;
};

} // namespace Engine
