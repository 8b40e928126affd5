#pragma once

#include "engine/base/Random.h"
#include "engine/levels/GeneratedLevel.h"
#include "engine/render/TileMap.h"
#include "game/config/dungeon/DungeonFloorDataSo.h"

namespace MyScript {

/// Lays a room's tiles by the rules of docs/art.md, and hangs its sconces. Only the map decides what is solid, so all
/// of the variety is cosmetic.
class RoomPainter {
public:
    /// The room has its empty layers and containers.
    RoomPainter(const Engine::RoomInstance& room, const DungeonTheme& theme);

    void Paint();

private:
    using Vec2i = Engine::Vec2i;

    enum class Surface { Floor, Cap, UpperFace, LowerFace, ShortFace };

    Engine::TileMap& Layer(std::string_view name) const;
    Surface FindSurface(Vec2i cell) const;
    bool Chance(float share) { return _random.Value() < share; }

    void DecorateFaces();
    void DecorateFace(Vec2i first, int length);
    void HangSconce(Vec2 position);
    void LightMiddle();

    void PaintFloor(Vec2i cell);
    void PaintFace(Vec2i cell);
    void PaintCap(Vec2i cell);
    void PaintMap(Vec2i cell);
    void PaintFurniture();
    Sprite PickFace(Vec2i cell);
    void AddTrim(Vec2i cell, Engine::Tile tile);

    const Engine::RoomInstance& _room;
    const DungeonTheme& _theme;
    Engine::Random& _random = Engine::Random::Cosmetic();
    Engine::CellGrid<Surface> _surfaces;

    /// The lower faces that something hangs on, which stay plain.
    std::vector<Vec2i> _hungOn;

    Engine::TileMap& _floor = Layer("Floor");
    Engine::TileMap& _decals = Layer("Floor 1");
    Engine::TileMap& _shadows = Layer("Floor 3");
    Engine::TileMap& _walls = Layer("Back Wall");
    Engine::TileMap& _mapFloor = Layer("Minimap_Floor");
    Engine::TileMap& _mapWalls = Layer("Minimap_Wall");
    std::array<Engine::TileMap*, 4> _trims{&Layer("Back Wall 1"), &Layer("Back Wall 2"), &Layer("Back Wall 3"),
                                           &Layer("Front Wall 1")};
};

} // namespace MyScript
