/*
 * Furnishes a placed room from its text map. Initialize creates the tile layers and named
 * containers, has the layers painted, then turns the map's marks into spawn points, traps,
 * landmarks and, in corridors, doors, and ends with fog and the room's manager. The helpers add to
 * containers found by name, so the containers must exist before any helper runs.
 */
#include "game/dungeon/generation/DungeonRoomTemplateInitializer.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Layers.h"
#include "game/core/minimap/MinimapIcon.h"
#include "game/dungeon/economy/shop/NPCMerchant.h"
#include "game/dungeon/generation/DungeonTilemapLayersHandler.h"
#include "game/dungeon/generation/RoomMarks.h"
#include "game/dungeon/generation/RoomPainter.h"
#include "game/dungeon/rooms/DungeonDoor.h"
#include "game/dungeon/rooms/DungeonRoomFogOfWar.h"
#include "game/dungeon/rooms/DungeonRoomManager.h"
#include "game/dungeon/rooms/DungeonTeleportObelisk.h"
#include "game/dungeon/rooms/Furniture.h"
#include "game/dungeon/traps/ProjectileHole.h"
#include "game/dungeon/traps/TrapSaw.h"
#include "game/dungeon/traps/TrapSpike.h"

namespace MyScript::DungeonRoomTemplateInitializer {
namespace {

using Engine::CentreOf;
using Engine::RoomTemplate;
using Engine::Vec2i;

const Sprite Sigil{"props/EntranceSigil"};
const Sprite Stairs{"props/ExitStairs"};
const Sprite Rug{"props/MerchantRug"};
const Sprite ExitIcon{"minimap/Exit"};

void AddSpawnPoints(Node& container, const RoomTemplate& map) {
    // The arrival mark doubles as a spawn point.
    for (const std::string_view mark : {RoomMarks::Arrival, RoomMarks::Spawn}) {
        for (const Vec2i cell : map.Find(mark)) container.AddChild("Spawn Point", CentreOf(cell));
    }
}

void AddTraps(Node& container, const RoomTemplate& map) {
    // Spikes and rails make one trap per group of marks, holes one per mark.
    for (const std::vector<Vec2i>& bed : map.FindGroups(RoomMarks::Spikes)) TrapSpike::Build(container, bed);
    for (const std::vector<Vec2i>& rail : map.FindGroups(RoomMarks::Rails)) TrapSaw::Build(container, rail);
    // The mark lies on the floor in front of the wall; the hole itself is built one cell north,
    // where CheckMarks demands solid wall.
    for (const Vec2i cell : map.Find(RoomMarks::ProjectileHole)) ProjectileHole::Build(container, cell + Engine::North);
}

void AddStairs(Node& container, Vec2 position) {
    Node& stairs = Furniture::AddFlat(container, "Stairs", Stairs, position).GetNode();
    Furniture::AddGlow(stairs, 6.0f, Engine::Palette::Gold.WithAlpha(0.3f));
    stairs.Add<Engine::Animator>().Add(Engine::AnimationClip::Load("dungeon", "Exit_Beckon"));
    AddMinimapIcon(stairs, ExitIcon, 6.0f);
}

void AddLandmarks(Node& room, const RoomTemplate& map, DungeonRoomType type) {
    Node& props = *room.FindChild("Prop");
    // CheckFitsType demands exactly one arrival mark in an entrance, which is what at(0) relies
    // on; without one it would throw.
    if (type == DungeonRoomType::Entrance)
        Furniture::AddFlat(props, "Sigil", Sigil, CentreOf(map.Find(RoomMarks::Arrival).at(0)));
    for (const Vec2i cell : map.Find(RoomMarks::Stairs)) AddStairs(props, CentreOf(cell));
    for (const Vec2i cell : map.Find(RoomMarks::Obelisk)) DungeonTeleportObelisk::Build(room, CentreOf(cell));
    for (const Vec2i cell : map.Find(RoomMarks::Merchant)) {
        Furniture::AddFlat(props, "Rug", Rug, CentreOf(cell));
        NPCMerchant::Build(*room.FindChild("Interactable"), CentreOf(cell));
    }
}

} // namespace

void Initialize(Engine::RoomInstance& room, const DungeonTheme& theme) {
    Node& root = room.GetNode();
    const RoomTemplate& map = room.Template();
    // The kind was set from a DungeonRoomType in DungeonSetupInputTask, so the cast turns it back.
    const auto type = static_cast<DungeonRoomType>(room.Kind());

    Node& tilemaps = DungeonTilemapLayersHandler::InitializeTilemaps(root);
    // Painting comes between the two steps: it needs the layers to exist, and FinishTilemaps gives
    // colliders only to cells already painted.
    RoomPainter(room, theme).Paint();
    DungeonTilemapLayersHandler::FinishTilemaps(tilemaps, map.Bounds());

    root.FindChild("Room Center")->SetLocalPosition(map.Floor().ToRect().Centre());
    AddSpawnPoints(*root.FindChild("Spawn Location"), map);
    AddTraps(*root.FindChild("Trap"), map);
    AddLandmarks(root, map, type);
    // Only corridors build doors. DungeonPostProcessingTask later gives the other rooms the nearer
    // door of each corridor they open onto.
    if (room.IsCorridor()) {
        for (const Engine::DoorLine& door : map.Doors()) DungeonDoor::Build(*root.FindChild("Door"), door);
    }
    DungeonRoomFogOfWar::Build(*root.FindChild("Mask"), room, theme.Void);
    root.Add<DungeonRoomManager>(type);
}

} // namespace MyScript::DungeonRoomTemplateInitializer
