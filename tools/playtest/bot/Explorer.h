#pragma once

#include "playtest/bot/Route.h"
#include "playtest/bot/Thumbs.h"

namespace MyScript {
class BaseInteractable;
} // namespace MyScript

namespace Playtest {

/// Leads the way between fights: to every chest and merchant that has been found, to the nearest door not yet passed,
/// and to the boss and the stairs last of all. In the arena it sees the merchant, and starts the next floor.
class Explorer {
public:
    Explorer(Thumbs& thumbs, const FloorMap& map) : _thumbs(thumbs), _map(map) {}

    /// Says where to walk. On arriving it taps what it came for, and gives nothing.
    std::optional<Engine::Vec2> Proceed();

    /// The merchant is worth another walk only once the purse has grown.
    void NoteShopping();

private:
    MyScript::BaseInteractable* NextErrand() const;
    bool WantsToShop(const MyScript::DungeonRoomManager& shop) const;
    MyScript::DungeonRoomManager* NextRoom() const;
    Engine::Vec2 WayTo(const Engine::Component& goal, Engine::Vec2 position);

    Thumbs& _thumbs;
    const FloorMap& _map;
    Route _route;
    Engine::Ref<const Engine::Component> _routeGoal;
    Engine::Ref<MyScript::DungeonRoomManager> _lastShop;
    float _bronzeAfterShopping = 0.0f;
};

} // namespace Playtest
