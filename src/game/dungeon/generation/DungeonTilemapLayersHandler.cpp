/*
 * Creates a room's tile layers and containers, and finishes the layers once they are painted.
 * InitializeTilemaps builds the nodes from the TileLayers table, tiles are then painted into them,
 * and FinishTilemaps goes through the same table to switch off empty layers and add colliders. The
 * two calls must come in that order, with painting between them.
 */
#include "game/dungeon/generation/DungeonTilemapLayersHandler.h"

#include "engine/physics/Collider.h"
#include "engine/render/TileMap.h"
#include "game/core/Layers.h"

namespace MyScript::DungeonTilemapLayersHandler {
namespace {

using Engine::Collider;

struct TileLayer {
    const char* Name;
    int SortingLayer;
    int SortingOrder;
    int Layer = Layers::Default;
    // Left empty for a layer that is only drawn; FinishTilemaps then adds no collider.
    std::optional<Collider::Kind> Blocking;
};

constexpr TileLayer Solid(const char* name, int sortingLayer, int sortingOrder) {
    return {name, sortingLayer, sortingOrder, Layers::Obstacle, Collider::Solid};
}

// FinishTilemaps finds the layers by these names, so they must be unique within the table.
constexpr TileLayer TileLayers[] = {
    Solid("Back Wall", SortingLayers::BackWall, 0),
    {"Back Wall 1", SortingLayers::BackWall, 1},
    {"Back Wall 2", SortingLayers::BackWall, 2},
    {"Back Wall 3", SortingLayers::BackWall, 3},
    Solid("Back Wall Col 1", SortingLayers::BackWall, 1),
    Solid("Back Wall Col 2", SortingLayers::BackWall, 2),
    Solid("Back Wall Col 3", SortingLayers::BackWall, 3),
    Solid("Front Wall", SortingLayers::FrontWall, 0),
    Solid("Front Wall Col 1", SortingLayers::FrontWall, 1),
    Solid("Front Wall Col 2", SortingLayers::FrontWall, 2),
    {"Front Wall 1", SortingLayers::FrontWall, 1},
    {"Front Wall 2", SortingLayers::FrontWall, 2},
    Solid("Dynamic", SortingLayers::Dynamic, 0),
    {"Floor", SortingLayers::Floor, 0, Layers::Floor, Collider::Trigger},
    {"Floor 1", SortingLayers::Floor, 1},
    {"Floor 2", SortingLayers::Floor, 2},
    {"Floor 3", SortingLayers::Floor, 3},
    Solid("Floor Col 1", SortingLayers::Floor, 1),
    Solid("Floor Col 2", SortingLayers::Floor, 2),
    Solid("Floor Col 3", SortingLayers::Floor, 3),
    {"Hole", SortingLayers::Hole, 0, Layers::Obstacle, Collider::Trigger},
    {"Minimap_Wall", SortingLayers::Default, 0, Layers::Minimap},
    {"Minimap_Floor", SortingLayers::Default, 0, Layers::Minimap},
};

// DungeonRoomTemplateInitializer and DungeonPostProcessingTask look up several of these by name,
// so a renamed entry must be renamed there as well.
constexpr const char* Containers[] = {"Prop", "Other", "Coin",  "Spawn Location", "Enemy", "Interactable",
                                      "Trap", "Door",  "Light", "Room Center",    "Mask"};

void CreateTilemapLayer(Node& tilemaps, const TileLayer& layer) {
    Node& node = tilemaps.AddChild(layer.Name);
    node.Tag = Tags::World;
    node.Layer = layer.Layer;
    auto& tiles = node.Add<Engine::TileMap>(layer.SortingLayer, layer.SortingOrder);
    // Tiles on the Dynamic layer sort by row and get an offset of 0.3; the others get no offset.
    tiles.SortsByRow = layer.SortingLayer == SortingLayers::Dynamic;
    tiles.SortingOffset = tiles.SortsByRow ? 0.3f : 0.0f;
}

// Walks only the given rectangle, so a tile painted outside it gets no collider.
std::vector<Engine::Vec2i> FilledCells(const Engine::TileMap& tiles, const Engine::CellRect& cells) {
    std::vector<Engine::Vec2i> filled;
    for (const Engine::Vec2i cell : cells) {
        if (tiles.At(cell).Sprite) filled.push_back(cell);
    }
    return filled;
}

} // namespace

Node& InitializeTilemaps(Node& room) {
    Node& tilemaps = room.AddChild("Tilemaps");
    for (const TileLayer& layer : TileLayers) CreateTilemapLayer(tilemaps, layer);
    for (const char* name : Containers) room.AddChild(name);
    return tilemaps;
}

void FinishTilemaps(Node& tilemaps, const Engine::CellRect& cells) {
    for (const TileLayer& layer : TileLayers) {
        Node& node = *tilemaps.FindChild(layer.Name);
        const auto& tiles = node.Get<Engine::TileMap>();
        // An empty layer is switched off and gets no collider, so a tile painted into it later
        // would not show until the node is activated again.
        if (tiles.IsEmpty()) {
            node.SetActive(false);
        } else if (layer.Blocking) {
            node.Add<Engine::TileCollider>(FilledCells(tiles, cells), *layer.Blocking);
        }
    }
}

} // namespace MyScript::DungeonTilemapLayersHandler
