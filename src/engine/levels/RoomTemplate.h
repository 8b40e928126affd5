#pragma once

#include <string>

#include "engine/levels/CellGrid.h"

namespace Engine {

/// The floor cells just inside a doorway, from the south or the west, and the way that leads out through it.
struct DoorLine {
    static constexpr int Length = 3;

    Vec2i From;
    Vec2i Facing;

    constexpr Vec2i Along() const { return Facing.X == 0 ? East : North; }
    constexpr Vec2i Cell(int n) const { return From + Along() * n; }
    constexpr DoorLine Moved(Vec2i offset) const { return {From + offset, Facing}; }

    /// The line that meets this one from the other side.
    constexpr DoorLine Opposite() const { return {From + Facing, Facing * -1}; }

    constexpr bool operator==(const DoorLine&) const = default;
};

/// A room as its text map draws it, one character to a cell, with north at the top:
///
///     #+++++#     '#' and ' ' are rock. '+' is rock in the outermost wall through which a doorway may be cut: any
///     #..s..#     three in a row. Every other character is floor, and means to the game whatever it likes.
///     #######     A line that starts with ';' is a comment.
///
/// Cells are counted from the middle of the floor. A map that breaks these rules throws `AssetError`.
class RoomTemplate {
public:
    RoomTemplate(std::string name, std::string_view text);

    /// Every map under a folder of the assets, in the order of their names.
    static std::vector<RoomTemplate> LoadAll(std::string_view folder);

    const std::string& Name() const { return _name; }
    char At(Vec2i cell) const { return _cells[cell]; }
    bool IsFloor(Vec2i cell) const { return IsFloorMark(At(cell)); }

    /// The smallest rectangle around the floor.
    const CellRect& Floor() const { return _floor; }

    /// The floor with its walls. The north wall is the thickest, since it shows its face.
    CellRect Bounds() const { return {_floor.Min - Vec2i{2, 2}, _floor.Max + Vec2i{2, 3}}; }

    /// Every place where a doorway may be.
    const std::vector<DoorLine>& Doors() const { return _doors; }
    bool HasDoor(const DoorLine& door) const;

    /// The cells that carry one of these characters.
    std::vector<Vec2i> Find(std::string_view marks) const;

    /// The same, gathered into groups of cells that touch side by side. A group starts with its south-western cell.
    std::vector<std::vector<Vec2i>> FindGroups(std::string_view marks) const;

    /// Throws unless a walker three cells wide can sweep all the floor, doorways included, and stand on every mark of
    /// `destinations`, when the marks of `obstacles` are in its way.
    void CheckPassages(std::string_view obstacles, std::string_view destinations) const;

    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void Fail(Vec2i cell, std::string_view problem) const;

private:
    static constexpr char Rock = '#';
    static constexpr char Doorway = '+';

    static bool IsFloorMark(char mark) { return mark != Rock && mark != Doorway && mark != ' '; }

    void ReadCells(std::string_view text);
    void FindDoors();
    CellGrid<bool> FindStandingRoom(std::string_view obstacles) const;

    std::string _name;
    CellGrid<char> _cells;
    CellRect _floor;
    Vec2i _firstCharacter;
    /// The line of the file that holds each row, from the top.
    std::vector<int> _lineNumbers;
    std::vector<DoorLine> _doors;
};

} // namespace Engine
