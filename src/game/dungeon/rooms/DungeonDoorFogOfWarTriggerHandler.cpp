#include "game/dungeon/rooms/DungeonDoorFogOfWarTriggerHandler.h"

#include "engine/physics/Collider.h"
#include "game/core/Layers.h"
#include "game/core/events/DungeonEvents.h"
#include "game/dungeon/rooms/DungeonRoomManager.h"

namespace MyScript {
namespace {

// An area begins half a cell inside the room. A hero who touches it is clear of the gate, and is too wide to slip
// between it and the wall.
constexpr float AreaDistance = 1.5f;
constexpr float AreaDepth = 1.0f;
constexpr float AreaWidth = 4.0f;

Node& AddArea(Node& handler, Engine::Vec2i direction) {
    Node& area = handler.AddChild("Area", direction.ToVec2() * AreaDistance);
    area.Layer = Layers::Floor;
    const Vec2 size = direction.X != 0 ? Vec2{AreaDepth, AreaWidth} : Vec2{AreaWidth, AreaDepth};
    area.Add<Engine::BoxCollider>(size, Engine::Collider::Trigger).ReportTo = handler;
    return area;
}

} // namespace

DungeonDoorFogOfWarTriggerHandler& DungeonDoorFogOfWarTriggerHandler::Build(Node& door, Engine::Vec2i through) {
    Node& node = door.AddChild("Triggers");
    auto& handler = node.Add<DungeonDoorFogOfWarTriggerHandler>();
    handler._firstArea = AddArea(node, through);
    handler._secondArea = AddArea(node, through * -1);
    return handler;
}

void DungeonDoorFogOfWarTriggerHandler::Initialization(DungeonRoomManager& room, Vec2 doorPosition) {
    _room = room;
    const bool isFirstNearer =
        Distance(_firstArea->Position(), doorPosition) < Distance(_secondArea->Position(), doorPosition);
    _firstArea->SetActive(isFirstNearer);
    _secondArea->SetActive(!isFirstNearer);
}

void DungeonDoorFogOfWarTriggerHandler::OnTriggerEnter(Engine::Collider& other) {
    if (_room && other.GetNode().Tag == Tags::Player) Events::DungeonOnRoomEnter::Trigger(_room->RoomInstance, _room);
}

} // namespace MyScript
