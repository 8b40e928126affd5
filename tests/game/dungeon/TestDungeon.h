#pragma once

#include "engine/levels/GeneratedLevel.h"
#include "game/TestGame.h"
#include "game/characters/MyCharacterHealth.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/player/Player.h"
#include "game/core/Events.h"
#include "game/core/GetManager.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/rooms/DungeonRoomManager.h"

namespace MyScript {

/// A game for walking about a floor in. Its enemies give nothing, so no level-up interrupts.
class TestDungeon : public TestGame {
public:
    static DungeonGameManager& Dungeon() { return DungeonGameManager::Instance(); }
    static Vec2 HeroPosition() { return GetManager::Player()->GetPosition(); }

    /// The first of its type.
    static DungeonRoomManager& Room(DungeonRoomType type) {
        for (const auto& room : Dungeon().RoomManagers) {
            if (room->Room.Type == type) return *room;
        }
        throw std::out_of_range(fmt::format("the floor has no room of type {}", type));
    }

    /// As a teleport would.
    void Enter(DungeonRoomManager& room) {
        GetManager::Player()->GetNode().SetPosition(room.GetPlayerSpawnPosition());
        Events::DungeonOnRoomEnter::Trigger(room.RoomInstance, &room);
    }

    /// Puts the hero in the corridor outside the room's first door, and holds the key that leads in.
    void WalkInto(const DungeonRoomManager& room, float seconds) {
        const Engine::DoorLine door = room.RoomInstance->Doors().front().Line.Moved(room.RoomInstance->Origin());
        GetManager::Player()->GetNode().SetPosition(Engine::CentreOf(door.Cell(1) + door.Facing * 3));
        HoldKey(KeyTowards(door.Facing * -1), seconds);
    }

    static Engine::Key KeyTowards(Engine::Vec2i way) {
        if (way.X != 0) return way.X > 0 ? Engine::Key::D : Engine::Key::A;
        return way.Y > 0 ? Engine::Key::W : Engine::Key::S;
    }

    /// Kills those who are in the room now, but not whoever their deaths bring.
    static void KillWave(const DungeonRoomManager& room) {
        for (const auto& enemy : std::vector(room.RemainingEnemies)) {
            enemy->ShouldGiveReward = false;
            enemy->GetMyCharacterHealth().Kill();
        }
    }

    void Win(DungeonRoomManager& room) {
        Enter(room);
        ASSERT_TRUE(RunUntil([&] {
            KillWave(room);
            return room.Cleared;
        }));
    }

    /// Takes the exit, and waits for the next floor to be uncovered.
    void Descend() {
        Enter(Room(DungeonRoomType::Exit));
        ASSERT_TRUE(RunUntil(DungeonGameManager::IsInDungeon));
        Run(2.1f);
    }
};

} // namespace MyScript
