/*
 * Turns a layout into a node per room and a grid that names the owner of each cell. Questions from
 * a room are shifted by its origin into the level's cells and answered from that grid. The grid
 * and the room components point into _layout, so it must not change after construction.
 */
#include "engine/levels/GeneratedLevel.h"

#include <ranges>

namespace Engine {

// A door's index counts in the layout's order, so this needs Create to have made all the rooms.
std::vector<RoomInstance::Door> RoomInstance::Doors() const {
    std::vector<Door> doors;
    for (const PlacedRoom::Door& door : _placed.Doors) doors.push_back({door.Line, _level.Rooms()[door.Other]});
    return doors;
}

bool RoomInstance::IsFloor(Vec2i cell) const {
    return _level.IsFloor(Origin() + cell);
}

bool RoomInstance::Owns(Vec2i cell) const {
    return _level._owners[Origin() + cell] == &_placed;
}

GeneratedLevel& GeneratedLevel::Create(Node& root, LevelLayout layout) {
    auto& level = root.Add<GeneratedLevel>(std::move(layout));
    for (const PlacedRoom& room : level._layout) {
        Node& node = root.AddChild(room.Template->Name(), room.Origin.ToVec2());
        level._rooms.push_back(&node.Add<RoomInstance>(level, room));
    }
    return level;
}

GeneratedLevel::GeneratedLevel(LevelLayout layout) : _layout(std::move(layout)) {
    CellRect bounds;
    for (const PlacedRoom& room : _layout) bounds = bounds.Union(room.Bounds());
    _owners = {bounds, nullptr};

    // A room keeps its walls where a corridor's overlap them, and gives up only the floor that is cut through.
    for (const PlacedRoom& room : _layout | std::views::reverse) _owners.Fill(room.Bounds(), &room);
    // Here the later room wins, unlike in the reversed fill above, so a corridor must follow its
    // rooms in the layout to open their walls.
    for (const PlacedRoom& room : _layout) {
        for (const Vec2i cell : room.Template->Floor()) {
            if (room.Template->IsFloor(cell)) _owners.Set(room.Origin + cell, &room);
        }
    }
}

bool GeneratedLevel::IsFloor(Vec2i cell) const {
    const PlacedRoom* owner = _owners[cell];
    return owner && owner->Template->IsFloor(cell - owner->Origin);
}

} // namespace Engine
