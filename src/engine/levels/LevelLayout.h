#pragma once

#include "engine/levels/RoomTemplate.h"

namespace Engine {

/// What a level is to be made of: a connected graph of rooms, which may have loops. The templates must outlive the
/// level, and a corridor's template has exactly two doorways.
struct LevelDescription {
    using Templates = std::vector<const RoomTemplate*>;

    struct Room {
        /// The game's own number for what this room is, handed back with its instance.
        int Kind = 0;
        Templates Candidates;
    };

    struct Corridor {
        int From = 0;
        int To = 0;

        /// Its candidates are tried in order, so list the shortest first.
        Room Between;
    };

    std::vector<Room> Rooms;
    std::vector<Corridor> Corridors;
};

/// A template at its place among the level's cells.
struct PlacedRoom {
    struct Door {
        /// In the template's cells.
        DoorLine Line;

        /// The index in the layout of the room on the other side.
        int Other = 0;
    };

    const RoomTemplate* Template = nullptr;
    Vec2i Origin;
    int Kind = 0;
    bool IsCorridor = false;
    std::vector<Door> Doors;

    CellRect Floor() const { return Template->Floor().Moved(Origin); }
    CellRect Bounds() const { return Template->Bounds().Moved(Origin); }
};

/// The description's rooms in its order, and then its corridors.
using LevelLayout = std::vector<PlacedRoom>;

} // namespace Engine
