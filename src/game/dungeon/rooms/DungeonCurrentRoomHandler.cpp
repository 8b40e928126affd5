/*
 * Turns the hero's contact with a room's floor into events that name the room: stepping on reveals
 * corridors only, while stepping off is reported for every type of room.
 */
#include "game/dungeon/rooms/DungeonCurrentRoomHandler.h"

#include "engine/physics/Collider.h"
#include "game/core/Layers.h"
#include "game/core/events/DungeonEvents.h"
#include "game/dungeon/rooms/DungeonRoomManager.h"

namespace MyScript {

DungeonCurrentRoomHandler::DungeonCurrentRoomHandler(DungeonRoomManager& room) : _room(room) {}

void DungeonCurrentRoomHandler::OnTriggerEnter(Engine::Collider& other) {
    if (!_room || other.GetNode().Tag != Tags::Player) return;
    // Entry itself is reported by the trigger areas at the doors.
    if (_room->Room.Type == DungeonRoomType::Corridor) Events::FogOfWarOnReveal::Trigger(_room);
}

void DungeonCurrentRoomHandler::OnTriggerExit(Engine::Collider& other) {
    if (_room && other.GetNode().Tag == Tags::Player) Events::DungeonOnRoomExit::Trigger(_room->RoomInstance, _room);
}

} // namespace MyScript
