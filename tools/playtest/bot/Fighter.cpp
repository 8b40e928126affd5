/*
 * Turns the nearest living enemy into a wish to approach, stand or give way. Wish measures the
 * distance against the shortest weapon range and, when the enemy is too far or hidden, asks WayTo
 * for a route inside the current room. WayTo keeps that route between calls and rebuilds it only
 * for another room or a goal that has moved enough.
 */
#include "playtest/bot/Fighter.h"

#include "engine/levels/GeneratedLevel.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyHealth.h"
#include "game/characters/enemy/EnemyManager.h"
#include "game/characters/player/Player.h"
#include "game/core/GetManager.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/rooms/DungeonRoomManager.h"
#include "game/items/inventory/Inventory.h"

namespace Playtest {

using namespace Engine;
using namespace MyScript;

namespace {

// Shares of the shortest weapon's range.
constexpr float FarEnough = 0.65f;
constexpr float NearEnough = 0.85f;

/// However far its weapons reach, a player fights what is on the screen.
constexpr float LongestRange = 7.0f;

constexpr float RetreatWish = 0.5f;

/// A route is good until its goal has moved this far.
constexpr float RouteSlack = 1.5f;

// Without a weapon the result is LongestRange.
float ShortestRange() {
    float range = LongestRange;
    for (const auto& item : Inventory::EquippedItems()) {
        if (item->Definition().IsWeapon())
            range = std::min(range, item->ItemStats->GetWeaponStat(WeaponStatType::Range));
    }
    return range;
}

std::optional<Vec2> NearestEnemy(Vec2 hero) {
    std::optional<Vec2> nearest;
    for (const Enemy* enemy : EnemyManager::ActiveEnemies()) {
        if (enemy->EnemyHealth->IsDead()) continue;
        const Vec2 position = enemy->GetPosition();
        if (!nearest || DistanceSquared(hero, position) < DistanceSquared(hero, *nearest)) nearest = position;
    }
    return nearest;
}

} // namespace

Vec2 Fighter::Wish() {
    const Vec2 hero = GetManager::Player()->GetPosition();
    const auto enemy = NearestEnemy(hero);
    if (!enemy) return {};

    const float distance = Distance(hero, *enemy);
    const float range = ShortestRange();
    // FreeWay gives back the full distance when nothing is in between, so anything less means a
    // solid blocks the line, and the bot takes a route even when in range.
    if (distance > range * NearEnough || FloorMap::FreeWay(hero, *enemy - hero, distance) < distance)
        return WayTo(*enemy);
    if (distance > range * FarEnough) return {};

    // Backing straight off ends in a corner, so it gives way round the middle of the room.
    const Vec2 away = Direction(*enemy, hero);
    const Vec2 middle = DungeonGameManager::Instance().CurrentDungeonRoomManager->GetRoomCenterPosition();
    // The sign turns the sideways part towards the middle. Backing off along (1, 0) with the
    // middle above gives (1, 0.5) before it is shortened.
    const Vec2 aside = away.Perpendicular() * std::copysign(1.0f, Dot(away.Perpendicular(), middle - hero));
    return (away + aside * 0.5f).Normalized() * RetreatWish;
}

Vec2 Fighter::WayTo(Vec2 goal) {
    DungeonRoomManager* room = DungeonGameManager::Instance().CurrentDungeonRoomManager;
    if (room != _routeRoom || Distance(goal, _routeGoal) > RouteSlack) {
        // Only cells of this room are open to the route, so a chase never leads out through a
        // door.
        _route = Route(_map, room->RoomInstance->Bounds(), goal, [&](const auto& other) { return &other == room; });
        _routeRoom = room;
        _routeGoal = goal;
    }
    return _route.DirectionFrom(GetManager::Player()->GetPosition());
}

} // namespace Playtest
