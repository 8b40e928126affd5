/*
 * Reads a text map into a grid centred on its floor, finds where doorways may go, and tells which
 * cells a walker can reach. Cells have to be read before doors are looked for, because the door
 * search needs the finished grid and floor rectangle. Once built, a template is only read. A
 * broken rule ends in `Fail`, which throws, so no half-read template gets out.
 */
#include "engine/levels/RoomTemplate.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/storage/Assets.h"

namespace Engine {
namespace {

bool IsOneOf(char mark, std::string_view marks) {
    return marks.find(mark) != std::string_view::npos;
}

// Covers nine cells, the centre among them: the ground under a walker three cells wide.
template <class Test>
bool AllAround(Vec2i centre, Test test) {
    for (const Vec2i cell : CellRect::Of(centre).Grown(1)) {
        if (!test(cell)) return false;
    }
    return true;
}

} // namespace

RoomTemplate::RoomTemplate(std::string name, std::string_view text) : _name(std::move(name)) {
    ReadCells(text);
    FindDoors();
}

std::vector<RoomTemplate> RoomTemplate::LoadAll(std::string_view folder) {
    std::vector<RoomTemplate> templates;
    for (const std::string& file : Assets::List(folder, ".txt")) templates.emplace_back(file, Assets::Read(file));
    return templates;
}

void RoomTemplate::ReadCells(std::string_view text) {
    std::vector<std::pair<Vec2i, char>> marks;
    int lineNumber = 0;
    for (const std::string_view line : Split(text, '\n')) {
        ++lineNumber;
        // A comment takes no row, so that a note between two rows does not wall them off from each other.
        if (line.starts_with(';')) continue;
        // Rows run south from 0, so row y comes from file line `_lineNumbers[-y]`, which `Fail`
        // counts on.
        const int y = -static_cast<int>(std::ssize(_lineNumbers));
        _lineNumbers.push_back(lineNumber);
        for (int x = 0; x < std::ssize(line) && line[x] != '\r'; ++x) {
            marks.push_back({{x, y}, line[x]});
            if (IsFloorMark(line[x])) _floor = _floor.Union(CellRect::Of({x, y}));
        }
    }
    if (_floor.IsEmpty()) Fail("has no floor");

    // The shift that brings the floor's middle to the origin. In the header's sample the floor
    // starts at (1, -1) and is 5 by 1, so the shift is (-3, 1), and the 's' at (3, -1) lands on
    // (0, 0).
    _firstCharacter = Vec2i{} - _floor.Min - Vec2i{_floor.Size().X / 2, _floor.Size().Y / 2};
    _floor = _floor.Moved(_firstCharacter);
    // Cells that no character fills, such as those past the end of a short line, stay rock.
    _cells = {_floor.Grown(1), Rock};
    for (const auto& [place, mark] : marks) _cells.Set(place + _firstCharacter, mark);
}

// With floor behind it, a run of five marks gives three overlapping doors, starting at its first,
// second and third cell. A run of two gives none, so its marks stay unused and fail the map.
void RoomTemplate::FindDoors() {
    CellGrid<bool> isUsed(_cells.Area(), false);
    for (const Vec2i cell : _floor) {
        for (const Vec2i facing : Compass) {
            const DoorLine door{cell, facing};
            if (!HasDoor(door)) continue;
            _doors.push_back(door);
            for (int n = 0; n < DoorLine::Length; ++n) isUsed.Set(door.Cell(n) + facing, true);
        }
    }
    for (const Vec2i cell : _cells.Area()) {
        if (At(cell) == Doorway && !isUsed[cell]) Fail(cell, "a doorway needs three cells of the outermost wall");
    }
}

bool RoomTemplate::HasDoor(const DoorLine& door) const {
    for (int n = 0; n < DoorLine::Length; ++n) {
        if (At(door.Cell(n) + door.Facing) != Doorway || !IsFloor(door.Cell(n))) return false;
    }
    // Testing one cell is enough: the line runs along the wall, so if the first step out leaves
    // the floor's rectangle, all three do.
    return !_floor.Contains(door.From + door.Facing);
}

std::vector<Vec2i> RoomTemplate::Find(std::string_view marks) const {
    std::vector<Vec2i> found;
    for (const Vec2i cell : _floor) {
        if (IsOneOf(At(cell), marks)) found.push_back(cell);
    }
    return found;
}

std::vector<std::vector<Vec2i>> RoomTemplate::FindGroups(std::string_view marks) const {
    std::vector<std::vector<Vec2i>> groups;
    std::vector<Vec2i> left = Find(marks);
    while (!left.empty()) {
        std::vector<Vec2i>& group = groups.emplace_back(1, left.front());
        left.erase(left.begin());
        // The group grows while it is walked, hence the index, which stays good when the vector
        // reallocates. Taking a cell out of `left` as it joins keeps it from being gathered twice.
        for (std::size_t next = 0; next < group.size(); ++next) {
            for (const Vec2i step : Compass) {
                const Vec2i cell = group[next] + step;
                if (std::erase(left, cell) > 0) group.push_back(cell);
            }
        }
    }
    return groups;
}

/// Where the walker's middle can get to from the first place it fits.
CellGrid<bool> RoomTemplate::FindStandingRoom(std::string_view obstacles) const {
    const auto isClear = [&](Vec2i cell) { return IsFloor(cell) && !IsOneOf(At(cell), obstacles); };
    std::vector<Vec2i> pending;
    for (const Vec2i cell : _floor) {
        // Only one starting place is taken, so floor cut off from it stays unreached and
        // `CheckPassages` reports it.
        if (pending.empty() && AllAround(cell, isClear)) pending.push_back(cell);
    }

    CellGrid<bool> reached(_floor, false);
    while (!pending.empty()) {
        const Vec2i cell = pending.back();
        pending.pop_back();
        // Steps are taken only from cells with floor all around, so `cell` never lies outside the
        // grid here.
        if (reached[cell] || !AllAround(cell, isClear)) continue;
        reached.Set(cell, true);
        for (const Vec2i step : Compass) pending.push_back(cell + step);
    }
    return reached;
}

void RoomTemplate::CheckPassages(std::string_view obstacles, std::string_view destinations) const {
    const CellGrid<bool> canStand = FindStandingRoom(obstacles);
    for (const DoorLine& door : _doors) {
        // One step in from the middle of the line, the walker covers all three cells of the
        // doorway.
        if (!canStand[door.Cell(1) - door.Facing]) Fail(door.Cell(1), "this doorway cannot be reached");
    }
    for (const Vec2i cell : Find(destinations)) {
        if (!canStand[cell]) Fail(cell, fmt::format("this '{}' cannot be reached", At(cell)));
    }
    for (const Vec2i cell : _floor) {
        if (!IsFloor(cell) || IsOneOf(At(cell), obstacles)) continue;
        // The walker's middle need not reach a cell beside a wall; standing on any neighbour
        // sweeps it.
        if (AllAround(cell, [&](Vec2i near) { return !canStand[near]; }))
            Fail(cell, "no passage three cells wide leads here");
    }
}

void RoomTemplate::Fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}: {}", _name, problem));
}

void RoomTemplate::Fail(Vec2i cell, std::string_view problem) const {
    const Vec2i place = cell - _firstCharacter;
    const auto row = static_cast<std::size_t>(std::clamp(-place.Y, 0, static_cast<int>(_lineNumbers.size()) - 1));
    Fail(fmt::format("line {}, column {}: {}", _lineNumbers[row], 1 + place.X, problem));
}

} // namespace Engine
