/*
 * Chooses where the bot walks between fights and turns that choice into a direction, a tap or
 * nothing. Proceed tries errands in known rooms first, then the start button in endless mode, then
 * the next unvisited room. Errands and rooms alike go through WayTo, which keeps a single route
 * and its goal, and NextRoom reads that same goal so as to stay with a room already chosen.
 * NoteShopping stores the room and the bronze that WantsToShop later compares before it lets a
 * merchant count as an errand.
 */
#include "playtest/bot/Explorer.h"

#include <ranges>

#include "engine/ui/Controls.h"
#include "game/characters/player/Player.h"
#include "game/core/GetManager.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/dungeon/economy/shop/NPCMerchant.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/dungeon/modes/EndlessGameMode.h"
#include "game/dungeon/rooms/DungeonRoomManager.h"

namespace Playtest {

using namespace Engine;
using namespace MyScript;

namespace {

constexpr float TappingDistance = 2.2f;
constexpr Vec2 FeetToMiddle{0.0f, 0.5f};

/// Where to stand for a thing to show just above the middle of the screen, which the HUD leaves clear however large
/// the player has made its controls.
constexpr Vec2 InFront{0.0f, -1.2f};
constexpr float StandingWithin = 0.3f;
constexpr float BronzeWorthAWalk = 60.0f;

const std::vector<Ref<DungeonRoomManager>>& Rooms() {
    return DungeonGameManager::Instance().RoomManagers;
}

Vec2 HeroPosition() {
    return GetManager::Player()->GetPosition();
}

// Corridors and endless rooms count without a visit, so routes may cross them and their contents
// are errands from the start. NextRoom therefore never picks one.
bool IsKnown(const DungeonRoomManager& room) {
    return room.Visited || room.Room.Type == DungeonRoomType::Corridor || room.Room.Type == DungeonRoomType::Endless;
}

bool IsNextDoor(const DungeonRoomManager& room) {
    return !IsKnown(room) &&
           std::ranges::any_of(room.NeighborRoomManagers, [](const auto& other) { return other->Visited; });
}

/// Lower comes first.
int TurnOf(const DungeonRoomManager& room) {
    if (room.Room.Type == DungeonRoomType::Exit) return 2;
    return room.Room.Type == DungeonRoomType::Boss ? 1 : 0;
}

} // namespace

std::optional<Vec2> Explorer::Proceed() {
    if (const BaseInteractable* errand = NextErrand()) {
        const Vec2 position = errand->GetNode().Position();
        if (Distance(HeroPosition(), position) > TappingDistance) return WayTo(*errand, position);
        // When the tap does not land, the hero shifts straight towards the spot in front, without
        // a route, and stops within 0.3 of it. The tap is tried again on the next call.
        if (_thumbs.TapWorld(position + FeetToMiddle)) return std::nullopt;
        const Vec2 front = position + InFront;
        if (Distance(HeroPosition(), front) < StandingWithin) return std::nullopt;
        return Direction(HeroPosition(), front);
    }
    if (DifficultyManager::IsEndlessMode()) {
        _thumbs.Tap(*EndlessGameMode::Instance().Hud.StartTheFloorButton);
        return std::nullopt;
    }
    const DungeonRoomManager* room = NextRoom();
    // With no room left it gives a zero direction, which the caller can tell from the empty result
    // that follows a tap.
    return room ? WayTo(*room, room->GetRoomCenterPosition()) : Vec2{};
}

void Explorer::NoteShopping() {
    _lastShop = DungeonGameManager::Instance().CurrentDungeonRoomManager;
    _bronzeAfterShopping = CurrencyManager::GetCurrency(CurrencyType::Bronze);
}

BaseInteractable* Explorer::NextErrand() const {
    for (const DungeonRoomManager* room : Rooms()) {
        if (!IsKnown(*room)) continue;
        for (BaseInteractable* thing : room->Interactables) {
            if (!thing || !thing->IsActive() || !thing->CanInteract) continue;
            // Takes the first match in room order, not the nearest. Anything but a merchant passes
            // at once.
            if (!dynamic_cast<NPCMerchant*>(thing) || WantsToShop(*room)) return thing;
        }
    }
    return nullptr;
}

/// On coming in, and once more before the boss.
bool Explorer::WantsToShop(const DungeonRoomManager& shop) const {
    const bool isThere = &shop == DungeonGameManager::Instance().CurrentDungeonRoomManager;
    if (isThere && &shop != _lastShop) return true;
    // If 100 bronze was left after the last shopping, the answer stays no until the purse holds
    // 160.
    if (CurrencyManager::GetCurrency(CurrencyType::Bronze) < _bronzeAfterShopping + BronzeWorthAWalk) return false;
    const DungeonRoomManager* next = NextRoom();
    return isThere || (next && next->Room.Type == DungeonRoomType::Boss);
}

DungeonRoomManager* Explorer::NextRoom() const {
    // Distances change on the way, and a mind that changed with them could walk to and fro for ever.
    const auto rank = [this](const Ref<DungeonRoomManager>& room) {
        // False sorts before true, so among rooms of equal turn the one already being walked to
        // wins, and distance decides only between the rest.
        return std::tuple(TurnOf(*room), room.Get() != _routeGoal.Get(),
                          DistanceSquared(HeroPosition(), room->GetRoomCenterPosition()));
    };
    auto candidates = Rooms() | std::views::filter([](const auto& room) { return IsNextDoor(*room); });
    return candidates.empty() ? nullptr : std::ranges::min(candidates, {}, rank).Get();
}

Vec2 Explorer::WayTo(const Component& goal, Vec2 position) {
    if (&goal != _routeGoal) {
        // The filter runs only while the route is built, so capturing the goal by reference is
        // fine. The goal room must be let through by name because it is not known yet.
        _route = Route(_map, _map.Area(), position, [&](const auto& room) { return IsKnown(room) || &room == &goal; });
        _routeGoal = goal;
    }
    return _route.DirectionFrom(HeroPosition());
}

} // namespace Playtest
