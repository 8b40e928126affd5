#pragma once

#include <functional>

#include "playtest/bot/FloorMap.h"

namespace Playtest {

/// The way to one goal from everywhere in an area. It keeps off walls and traps where that costs little.
class Route {
public:
    using RoomFilter = std::function<bool(const MyScript::DungeonRoomManager&)>;

    Route() = default;

    /// A goal where nobody can stand is replaced by the nearest place where one can.
    Route(const FloorMap& map, const Engine::CellRect& area, Engine::Vec2 goal, const RoomFilter& mayCross);

    /// Straight at the goal where there is no way.
    Engine::Vec2 DirectionFrom(Engine::Vec2 position) const;

private:
    Engine::Vec2i NextAfter(Engine::Vec2i cell) const;

    Engine::Vec2 _goal;
    Engine::CellGrid<float> _costs{{}, Engine::Infinity};
};

} // namespace Playtest
