#pragma once

#include "engine/base/EventBus.h"
#include "game/config/Forward.h"

namespace MyScript::Events {

/// A floor has been laid out, and is not set up yet.
struct DungeonOnGenerated : Engine::Event<DungeonOnGenerated> {
    Engine::GeneratedLevel* Level;
};

/// The first floor of a run only, just before `DungeonOnAfterGenerated`.
struct DungeonOnFirstLevelGenerated : Engine::Event<DungeonOnFirstLevelGenerated> {};

/// The floor is set up.
struct DungeonOnAfterGenerated : Engine::Event<DungeonOnAfterGenerated> {
    Engine::GeneratedLevel* Level;
};

struct DungeonOnRoomEnter : Engine::Event<DungeonOnRoomEnter> {
    Engine::RoomInstance* RoomInstance;
    DungeonRoomManager* RoomManager;
};

struct DungeonOnRoomExit : Engine::Event<DungeonOnRoomExit> {
    Engine::RoomInstance* RoomInstance;
    DungeonRoomManager* RoomManager;
};

struct DungeonOnRoomFirstVisited : Engine::Event<DungeonOnRoomFirstVisited> {
    DungeonRoomManager* RoomManager;
};

struct DungeonRoomSortSpawnPosition : Engine::Event<DungeonRoomSortSpawnPosition> {
    DungeonRoomManager* RoomManager;
};

/// A wave is about to spawn.
struct DungeonOnRoomEnemySpawned : Engine::Event<DungeonOnRoomEnemySpawned> {
    DungeonRoomManager* RoomManager;
};

struct DungeonOnRoomFirstSpawnEnemy : Engine::Event<DungeonOnRoomFirstSpawnEnemy> {
    DungeonRoomManager* RoomManager;
};

/// The room's last wave is dead; in the endless mode, a floor has ended.
struct DungeonOnRoomCleared : Engine::Event<DungeonOnRoomCleared> {
    DungeonRoomManager* RoomManager;
};

/// Opens every door of the floor, whichever room it names.
struct DungeonOpenDoors : Engine::Event<DungeonOpenDoors> {
    DungeonRoomManager* RoomManager;
};

struct DungeonToggleLights : Engine::Event<DungeonToggleLights> {
    bool IsActive;
    DungeonRoomManager* RoomManager;
};

struct DungeonOnResetRoom : Engine::Event<DungeonOnResetRoom> {
    DungeonRoomManager* RoomManager;
};

struct DungeonOnResetAllRooms : Engine::Event<DungeonOnResetAllRooms> {};

struct DungeonOnTeleportStarted : Engine::Event<DungeonOnTeleportStarted> {};

struct DungeonOnTeleportEnded : Engine::Event<DungeonOnTeleportEnded> {};

/// Published on every write, changed or not.
struct DungeonOnIsOutOfCombatChanged : Engine::Event<DungeonOnIsOutOfCombatChanged> {
    bool IsOutOfCombat;
};

struct DungeonOnFloorCompleted : Engine::Event<DungeonOnFloorCompleted> {
    int FloorLevel;
};

/// Carries the number of the next floor.
struct DungeonOnLevelChanged : Engine::Event<DungeonOnLevelChanged> {
    int Level;
};

/// Asks for the recap to be opened.
struct DungeonOnRecap : Engine::Event<DungeonOnRecap> {};

struct DungeonOnCompleteStateChanged : Engine::Event<DungeonOnCompleteStateChanged> {
    DungeonCompleteState OldState;
    DungeonCompleteState NewState;
};

struct FogOfWarOnReveal : Engine::Event<FogOfWarOnReveal> {
    DungeonRoomManager* RoomManager;
};

struct FogOfWarSimpleInitialize : Engine::Event<FogOfWarSimpleInitialize> {};

struct InteractOnChestInteracted : Engine::Event<InteractOnChestInteracted> {
    InteractableChest* Chest;
};

struct InteractOnNPCInteractionStart : Engine::Event<InteractOnNPCInteractionStart> {
    class InteractableNPC* InteractableNPC;
};

struct InteractOnNPCInteractionEnd : Engine::Event<InteractOnNPCInteractionEnd> {
    class InteractableNPC* InteractableNPC;
};

struct ShopOnMerchantInteracted : Engine::Event<ShopOnMerchantInteracted> {};

struct ShopOnShopClosed : Engine::Event<ShopOnShopClosed> {};

struct ShopOnItemLockChanged : Engine::Event<ShopOnItemLockChanged> {
    class ShopItem* ShopItem;
    bool IsLocked;
};

struct ShopOnItemPurchased : Engine::Event<ShopOnItemPurchased> {
    class ShopItem* ShopItem;
};

struct GameModeEndlessOnFloorChanged : Engine::Event<GameModeEndlessOnFloorChanged> {
    int Value;
};

struct GameModeEndlessOnStateChanged : Engine::Event<GameModeEndlessOnStateChanged> {
    EndlessState OldState;
    EndlessState NewState;
};

struct GameModeEndlessOnPenaltyTicked : Engine::Event<GameModeEndlessOnPenaltyTicked> {
    int Value;
};

} // namespace MyScript::Events
