#pragma once

#include "playtest/bot/Route.h"

namespace Playtest {

/// Says where to go in a fight. Weapons aim by themselves, so it keeps the nearest enemy in sight and just in range.
class Fighter {
public:
    explicit Fighter(const FloorMap& map) : _map(map) {}

    Engine::Vec2 Wish();

private:
    Engine::Vec2 WayTo(Engine::Vec2 goal);

    const FloorMap& _map;
    Route _route;
    Engine::Vec2 _routeGoal;
    Engine::Ref<MyScript::DungeonRoomManager> _routeRoom;
};

} // namespace Playtest
