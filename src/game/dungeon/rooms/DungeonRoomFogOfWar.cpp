/*
 * Lays fog over one room and takes it off again. Build leaves the sheets transparent, the
 * initialize event fades them in, and a first visit or a reveal event that names this room
 * uncovers it. Both fades go through FadeTo and SetOpacity, which keep the sheets and the stored
 * opacity equal.
 */
#include "game/dungeon/rooms/DungeonRoomFogOfWar.h"

#include "engine/levels/FogGrid.h"
#include "game/characters/player/Player.h"
#include "game/core/GetManager.h"
#include "game/core/events/DungeonEvents.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/rooms/DungeonRoomManager.h"

namespace MyScript {
namespace {

constexpr float FadeDuration = 0.5f;

/// A room leaves the mouths of its corridors to them, so that the hero never walks up to its door in the dark.
std::shared_ptr<const Engine::CellGrid<float>> ShapeFog(const Engine::RoomInstance& room) {
    auto density = std::make_shared<Engine::CellGrid<float>>(room.Bounds(), 0.0f);
    density->Fill(room.Bounds(), 1.0f);
    if (!room.IsCorridor()) {
        // A corridor skips this step and keeps its full density, so the cells cleared here are
        // still covered by the corridor's own sheets.
        for (const Engine::RoomInstance::Door& door : room.Doors()) density->Fill(door.Other->Bounds(), 0.0f);
    }
    return density;
}

} // namespace

std::vector<Ref<Engine::FogSheet>> AddFogSheets(Node& parent) {
    std::vector<Ref<Engine::FogSheet>> sheets;
    for (const int layer : {Layers::Default, Layers::Minimap}) {
        Node& node = parent.AddChild("Fog Sheet");
        node.Layer = layer;
        sheets.emplace_back(node.Add<Engine::FogSheet>(SortingLayers::Fog));
    }
    return sheets;
}

void DungeonRoomFogOfWar::Build(Node& container, const Engine::RoomInstance& room, Engine::Color color) {
    Node& node = container.AddChild("Fog Of War");
    auto& fog = node.Add<DungeonRoomFogOfWar>();
    fog._sheets = AddFogSheets(node);
    const auto density = ShapeFog(room);
    for (const auto& sheet : fog._sheets) {
        sheet->Density = density;
        sheet->Tint = color;
    }
    // The tint brought its own alpha, which this replaces with 0, and the sheets stay off until a
    // fade raises it.
    fog.SetOpacity(0.0f);
}

void DungeonRoomFogOfWar::OnCreate() {
    _room = GetNode().FindInParents<DungeonRoomManager>();
}

void DungeonRoomFogOfWar::OnEnable() {
    const auto revealIfNamed = [this](const auto& event) {
        if (event.RoomManager == _room) RevealFogOfWar();
    };
    Listen<Events::DungeonOnRoomFirstVisited>(revealIfNamed);
    Listen<Events::FogOfWarOnReveal>(revealIfNamed);
    Listen<Events::FogOfWarSimpleInitialize>([this] { Cover(); });
}

void DungeonRoomFogOfWar::Cover() {
    FadeTo(_room->Room.Type == DungeonRoomType::Entrance ? 0.0f : 1.0f);
    // Cleared for the entrance too, although it stays transparent, so its first reveal still runs.
    _isRevealed = false;
}

void DungeonRoomFogOfWar::RevealFogOfWar() {
    // A corridor can be named by a neighbouring room and again when the hero steps in. The
    // exchange lets only the first call through until Cover resets the flag.
    if (std::exchange(_isRevealed, true)) return;
    if (DungeonGameManager::Instance().UseSimpleFogOfWar) {
        FadeTo(0.0f);
    } else {
        Engine::FogGrid::Instance().RevealRoom(*_room->RoomInstance, GetManager::Player()->GetNode().Position());
    }
}

void DungeonRoomFogOfWar::FadeTo(float opacity) {
    // The old fade must stop first, or two would write the opacity in turn. The new one starts
    // from the current value: a cover cut short at 0.4 is revealed from 0.4 and does not jump to
    // 1.
    _fade.Kill();
    _fade = Engine::Tween::Run(
        *this, FadeDuration, [this, from = _opacity, opacity](float t) { SetOpacity(Engine::Lerp(from, opacity, t)); });

    // A run may open with an offer that pauses it, and the floor must not lie bare meanwhile.
    _fade.UseRealTime();
}

void DungeonRoomFogOfWar::SetOpacity(float opacity) {
    _opacity = opacity;
    for (const auto& sheet : _sheets) {
        sheet->Tint.A = opacity;
        sheet->SetEnabled(opacity > 0.0f);
    }
}

} // namespace MyScript
