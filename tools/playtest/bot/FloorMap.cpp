/*
 * Builds a grid of the cells where the hero can stand and answers straight-line casts against
 * solids. Refresh rebuilds the grid when the floor changes: Survey marks the open cells of each
 * room, and MeasureTightness then counts the closed ones around them. FreeWay uses the physics
 * world as it is now, not the grid.
 */
#include "playtest/bot/FloorMap.h"

#include "engine/levels/GeneratedLevel.h"
#include "engine/physics/Physics.h"
#include "game/core/Layers.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/generation/RoomMarks.h"
#include "game/dungeon/rooms/DungeonDoor.h"
#include "game/dungeon/rooms/DungeonRoomManager.h"

namespace Playtest {

using namespace Engine;
using namespace MyScript;

namespace {

constexpr ContactFilter Solids{MaskOf(Layers::Obstacle) | MaskOf(Layers::Interactable), false};

/// A little more than the hero, for room to stand, and a little less, so that a wall it leans on stops no cast.
constexpr float StandingRadius = 0.42f;
constexpr float CastRadius = 0.25f;

bool IsBlocked(Vec2i cell) {
    std::vector<Collider*> found;
    Physics::OverlapCircle(CentreOf(cell), StandingRadius, Solids, found);
    // A cell touched by nothing but doors stays open, so routes can lead through a gate that was
    // shut during the survey.
    return std::ranges::any_of(found, [](const Collider* solid) { return !solid->GetNode().Find<DungeonDoor>(); });
}

bool IsTrapMark(char mark) {
    return Contains(RoomMarks::Spikes, mark) || Contains(RoomMarks::Rails, mark);
}

} // namespace

bool FloorMap::Refresh() {
    const auto& rooms = DungeonGameManager::Instance().RoomManagers;
    // The first room stands for the whole floor, so the room list must not be empty here.
    if (_firstRoom.Get() == rooms.front().Get()) return false;

    _firstRoom = rooms.front();
    _cells = {_firstRoom->GetNode().FindInParents<GeneratedLevel>()->Bounds(), {}};
    for (const auto& room : rooms) Survey(*room);
    // Has to wait for all rooms, since a cell at a doorway has neighbours that belong to another
    // room.
    MeasureTightness();
    return true;
}

void FloorMap::Survey(const DungeonRoomManager& room) {
    const RoomInstance& instance = *room.RoomInstance;
    for (const Vec2i cell : instance.Bounds()) {
        const Vec2i local = cell - instance.Origin();
        if (instance.Owns(local) && instance.IsFloor(local) && !IsBlocked(cell))
            _cells.Set(cell, {.Room = &room, .IsTrapped = IsTrapMark(instance.Template().At(local))});
    }
}

void FloorMap::MeasureTightness() {
    for (const Vec2i position : Area()) {
        Cell cell = _cells[position];
        if (!cell.Room) continue;
        cell.Tightness = 0.0f;
        // The block includes the cell itself, which is open and adds nothing. Three closed
        // neighbours give 0.375.
        for (const Vec2i neighbour : CellRect::Of(position).Grown(1)) {
            if (!_cells[neighbour].Room) cell.Tightness += 1.0f / 8.0f;
        }
        _cells.Set(position, cell);
    }
}

Vec2i FloorMap::CellAt(Vec2 point) {
    // Rounds down rather than towards zero, so -0.3 falls in cell -1 and not in cell 0.
    return {FloorToInt(point.X), FloorToInt(point.Y)};
}

float FloorMap::FreeWay(Vec2 from, Vec2 direction, float limit) {
    const auto hit = Physics::CircleCast(from, CastRadius, direction, limit, Solids);
    return hit ? hit->Distance : limit;
}

} // namespace Playtest
