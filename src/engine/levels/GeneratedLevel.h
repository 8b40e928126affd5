#pragma once

#include "engine/levels/LevelLayout.h"
#include "engine/scene/Node.h"

namespace Engine {

class GeneratedLevel;

/// On the root of every generated room and corridor. The root stands on the corner of its template's cell (0, 0).
class RoomInstance final : public Component {
public:
    struct Door {
        DoorLine Line;
        RoomInstance* Other;
    };

    RoomInstance(const GeneratedLevel& level, const PlacedRoom& placed) : _level(level), _placed(placed) {}

    const RoomTemplate& Template() const { return *_placed.Template; }
    int Kind() const { return _placed.Kind; }
    bool IsCorridor() const { return _placed.IsCorridor; }
    std::vector<Door> Doors() const;

    /// In the level's cells, which are the world's. A corridor's bounds reach a little way into its two rooms.
    Vec2i Origin() const { return _placed.Origin; }
    CellRect Bounds() const { return _placed.Bounds(); }

    // These take a cell of the template, and know what the level has there: a wall may have become a doorway.
    bool IsFloor(Vec2i cell) const;

    /// Each cell of the level belongs to at most one room, which draws it and makes it solid.
    bool Owns(Vec2i cell) const;

private:
    const GeneratedLevel& _level;
    const PlacedRoom& _placed;
};

/// On the root of a level, whose children are its rooms.
class GeneratedLevel final : public Component {
public:
    /// Makes a level of `root`, which stands at the world's origin, with a bare child for each room.
    static GeneratedLevel& Create(Node& root, LevelLayout layout);

    explicit GeneratedLevel(LevelLayout layout);

    /// In the layout's order.
    const std::vector<RoomInstance*>& Rooms() const { return _rooms; }
    const CellRect& Bounds() const { return _owners.Area(); }
    bool IsFloor(Vec2i cell) const;

private:
    friend class RoomInstance;

    LevelLayout _layout;
    CellGrid<const PlacedRoom*> _owners;
    std::vector<RoomInstance*> _rooms;
};

} // namespace Engine
