#pragma once

#include "engine/levels/CellGrid.h"
#include "game/config/Forward.h"

namespace Playtest {

/// Where the hero can stand on the floor that is in play. Gates count as open.
class FloorMap {
public:
    struct Cell {
        /// Null where the hero cannot stand.
        const MyScript::DungeonRoomManager* Room = nullptr;
        bool IsTrapped = false;

        /// The share of its eight neighbours that is blocked.
        float Tightness = 1.0f;
    };

    /// Surveys the floor if it is a new one, and says whether it was.
    bool Refresh();

    Cell operator[](Engine::Vec2i cell) const { return _cells[cell]; }
    Cell At(Engine::Vec2 point) const { return _cells[CellAt(point)]; }
    const Engine::CellRect& Area() const { return _cells.Area(); }

    static Engine::Vec2i CellAt(Engine::Vec2 point);

    /// How far the hero could walk in a straight line, up to `limit`. This does see a closed gate.
    static float FreeWay(Engine::Vec2 from, Engine::Vec2 direction, float limit);

private:
    void Survey(const MyScript::DungeonRoomManager& room);
    void MeasureTightness();

    Engine::Ref<MyScript::DungeonRoomManager> _firstRoom;
    Engine::CellGrid<Cell> _cells;
};

} // namespace Playtest
