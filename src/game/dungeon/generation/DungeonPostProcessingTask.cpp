/*
 * Finishes a generated level for play. It moves the player to the entrance and sets up the fog
 * grid there, then registers each room with DungeonGameManager and gives the rooms their doors.
 * Doors belong to corridors, so a room finds its own through the corridors it opens onto.
 */
#include "game/dungeon/generation/DungeonPostProcessingTask.h"

#include "engine/levels/GeneratedLevel.h"
#include "game/characters/player/Player.h"
#include "game/core/GetManager.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/rooms/DungeonCurrentRoomHandler.h"
#include "game/dungeon/rooms/DungeonDoor.h"
#include "game/dungeon/rooms/DungeonDoorFogOfWarTriggerHandler.h"
#include "game/dungeon/rooms/DungeonRoomManager.h"

namespace MyScript::DungeonPostProcessingTask {
namespace {

void MovePlayerToSpawn(const Engine::GeneratedLevel& level) {
    for (const Engine::RoomInstance* instance : level.Rooms()) {
        const auto& room = instance->GetNode().Get<DungeonRoomManager>();
        // The first entrance ends the search. Without a player the fog grid is still set up.
        if (room.Room.Type != DungeonRoomType::Entrance) continue;
        if (Player* hero = GetManager::Player()) hero->GetNode().SetPosition(room.GetPlayerSpawnPosition());
        return DungeonGameManager::Instance().SetUpFogGrid(level, *instance);
    }
}

/// The middle of the opening, on the room's side.
Vec2 GetRoomDoorPosition(const Engine::DoorLine& door, const DungeonRoomManager& room) {
    // The door's cells are counted in the room's own space, so the room's position is added. Of
    // three cells, 3 / 2 = 1 picks the middle one.
    return room.GetNode().Position() + Engine::CentreOf(door.Cell(Engine::DoorLine::Length / 2));
}

/// A room's doors stand in its corridors: of each corridor's two, it takes the nearer.
void InitializeDoors(DungeonRoomManager& room) {
    for (const Engine::RoomInstance::Door& opening : room.RoomInstance->Doors()) {
        const auto doors = opening.Other->GetNode().FindChild("Door")->ChildRefs<DungeonDoor>();
        // The minimum below needs at least one door to choose from.
        if (doors.empty()) continue;
        const Vec2 position = GetRoomDoorPosition(opening.Line, room);
        const auto distance = [&](const DungeonDoor* door) { return Distance(door->GetNode().Position(), position); };
        // With doors 1 and 9 units from the opening, the one at 1 is taken; the other is left for
        // the room at the far end.
        const Ref<DungeonDoor> nearest = std::ranges::min(doors, {}, distance);
        room.Doors.push_back(nearest);
        nearest->FogOfWarTriggerHandler->Initialization(room, position);
    }
}

} // namespace

void Run(Engine::GeneratedLevel& level, Engine::Random random) {
    MovePlayerToSpawn(level);
    auto& dungeon = DungeonGameManager::Instance();
    dungeon.Random = random;
    for (const Engine::RoomInstance* instance : level.Rooms()) {
        auto& room = instance->GetNode().Get<DungeonRoomManager>();
        instance->GetNode().FindChild("Tilemaps")->FindChild("Floor")->Add<DungeonCurrentRoomHandler>(room);
        if (room.Room.Type == DungeonRoomType::Entrance) dungeon.EntranceRoomManager = room;
        dungeon.RoomManagers.emplace_back(room);
        if (!instance->IsCorridor()) InitializeDoors(room);
    }
    // Called last, when the rooms, their doors and the entrance are registered.
    dungeon.DungeonOnGenerated(level);
}

} // namespace MyScript::DungeonPostProcessingTask
