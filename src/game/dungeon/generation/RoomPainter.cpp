/*
 * Turns a room's map into tiles, lights and wall hangings. The constructor sorts the cells of the
 * map, and a margin around it, into floor, faces and caps, and the painting steps choose their
 * tiles from that grid. Paint hangs things on the walls first, because the choice of face tiles
 * depends on the cells recorded as hung on. Then come the tiles cell by cell, the furniture, the
 * light in the middle and the minimap's tints.
 */
#include "game/dungeon/generation/RoomPainter.h"

#include "engine/levels/LightFlicker.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Layers.h"
#include "game/dungeon/generation/RoomMarks.h"
#include "game/dungeon/rooms/Furniture.h"

namespace MyScript {
namespace {

using Engine::East;
using Engine::North;
using Engine::South;
using Engine::SpriteRenderer;
using Engine::West;

const Sprite MapCell{"minimap/Cell"};
const Sprite EmberSpark{"effects/Ember"};

constexpr float CellsPerSconce = 6.5f;
constexpr int ShortestLitFace = 3;
constexpr int AboveTiles = 4;

Engine::ParticleDefinition RisingEmbers(Engine::Color color) {
    return {.Sprite = EmberSpark,
            .Blend = Engine::Blend::Additive,
            .RatePerSecond = 1.6f,
            .Lifetime = {0.7f, 1.4f},
            .Area = {0.2f, 0.1f},
            .Direction = {70.0f, 110.0f},
            .Speed = {0.4f, 0.9f},
            .Size = {0.1f, 0.18f},
            .EndScale = 0.4f,
            .StartColor = color};
}

} // namespace

// The margin of one cell lets PaintFace, PaintCap and PaintMap look at the neighbours of a cell on
// the edge of the map without leaving the grid.
RoomPainter::RoomPainter(const Engine::RoomInstance& room, const DungeonTheme& theme)
    : _room(room), _theme(theme), _surfaces(room.Template().Bounds().Grown(1), Surface::Cap) {
    for (const Vec2i cell : _surfaces.Area()) _surfaces.Set(cell, FindSurface(cell));
}

// The layer members are initialised through this call, so _room has to stay declared before them
// in the class. The room needs its layers by then, since the nodes found are used at once.
Engine::TileMap& RoomPainter::Layer(std::string_view name) const {
    return _room.GetNode().FindChild("Tilemaps")->FindChild(name)->Get<Engine::TileMap>();
}

/// A wall needs three cells to show its whole face with a cap above it.
RoomPainter::Surface RoomPainter::FindSurface(Vec2i cell) const {
    // Counts north from the cell, so a negative number looks south. Take floor at height 0 and
    // wall at 1, 2 and 3: height 1 is a lower face, 2 an upper face and 3 a cap. With floor again
    // at height 3, height 1 becomes a short face and height 2 a cap.
    const auto isFloor = [&](int cellsNorth) { return _room.IsFloor(cell + North * cellsNorth); };
    if (isFloor(0)) return Surface::Floor;
    if (isFloor(-1)) return isFloor(1) || isFloor(2) ? Surface::ShortFace : Surface::LowerFace;
    return isFloor(-2) && !isFloor(1) ? Surface::UpperFace : Surface::Cap;
}

void RoomPainter::Paint() {
    DecorateFaces();
    for (const Vec2i cell : _room.Template().Bounds()) {
        if (!_room.Owns(cell)) continue;
        switch (_surfaces[cell]) {
            case Surface::Floor: PaintFloor(cell); break;
            case Surface::Cap: PaintCap(cell); break;
            default: PaintFace(cell); break;
        }
        PaintMap(cell);
    }
    PaintFurniture();
    if (!_room.IsCorridor()) LightMiddle();
    _mapFloor.Tint = Engine::Color::Hex(_room.IsCorridor() ? 0x4d4170 : 0x5f5290);
    _mapWalls.Tint = Engine::Color::Hex(0x978bc2);
}

/// Finds each stretch of full face above the room's own floor. A projectile hole ends one, and has its cell to itself.
void RoomPainter::DecorateFaces() {
    const Engine::RoomTemplate& map = _room.Template();
    for (const Vec2i hole : map.Find(RoomMarks::ProjectileHole)) _hungOn.push_back(hole + North);

    const auto isBare = [&](Vec2i cell) {
        return _surfaces[cell] == Surface::LowerFace && map.IsFloor(cell + South) &&
               map.At(cell + South) != RoomMarks::ProjectileHole.front();
    };
    for (const Vec2i cell : map.Floor().Moved(North)) {
        // Lets through only the western end of a stretch, so that it is measured once, from its
        // first cell.
        if (!isBare(cell) || isBare(cell + West)) continue;
        int length = 1;
        while (isBare(cell + East * length)) ++length;
        if (length >= ShortestLitFace) DecorateFace(cell, length);
    }
}

/// Sconces stand evenly along the face, and banners and the like halfway between them.
void RoomPainter::DecorateFace(Vec2i first, int length) {
    // The face is cut into two steps per sconce, with sconces at the odd places and props at the
    // even ones. A length of 13 gives 2 sconces and a step of 3.25: sconces at 3.25 and 9.75, a
    // prop at 6.5. A length of 3 rounds to 0 sconces, is raised to 1, and gets its sconce at 1.5.
    const int sconces = std::max(1, Engine::RoundToInt(static_cast<float>(length) / CellsPerSconce));
    const float step = static_cast<float>(length) / static_cast<float>(2 * sconces);
    for (int place = 1; place < 2 * sconces; ++place) {
        const float along = step * static_cast<float>(place);
        const Vec2 position = first.ToVec2() + Vec2{along, 1.0f};
        if (place % 2 == 1) {
            HangSconce(position);
        } else {
            _room.GetNode()
                .FindChild("Prop")
                ->AddChild("Wall Prop", position)
                .Add<SpriteRenderer>(_random.Pick(_theme.WallProps), SortingLayers::BackWall, AboveTiles);
        }
        // What hangs near the line between two cells covers both: at 3.25, cells 2 and 3 stay
        // plain. At 6.5 both sides fall in cell 6, and the duplicate does no harm because the list
        // is only searched.
        for (const float side : {-0.4f, 0.4f}) _hungOn.push_back(first + East * Engine::FloorToInt(along + side));
    }
}

void RoomPainter::HangSconce(Vec2 position) {
    Node& sconce = _room.GetNode().FindChild("Light")->AddChild("Sconce", position);
    sconce.Add<SpriteRenderer>(_theme.Sconce, SortingLayers::BackWall, AboveTiles);

    Node& fire = sconce.AddChild("Fire", {0.0f, 11.0f / 64.0f});
    auto& light = Furniture::AddGlow(fire, 8.0f, _theme.Light.WithAlpha(0.25f), {0.0f, 0.2f});
    light.Pivot = {0.5f, 0.58f};
    Node& glow = light.GetNode();
    glow.Add<Engine::ParticleSystem>(RisingEmbers(_theme.Light), SortingLayers::Light);

    Node& flame = fire.AddChild("Flame");
    auto& drawing = flame.Add<SpriteRenderer>(_theme.Flame, SortingLayers::Light, 1);
    drawing.Size = Vec2{0.68f, 0.68f};
    drawing.Pivot = {0.5f, 4.0f / 64.0f};
    glow.Add<Engine::LightFlicker>().Flame = flame;
}

/// The sconces only reach the north of a room, and a wide floor looks flat without some light of its own.
void RoomPainter::LightMiddle() {
    const Engine::Rect floor = _room.Template().Floor().ToRect();
    auto& pool =
        Furniture::AddGlow(*_room.GetNode().FindChild("Prop"), 0.0f, _theme.Light.WithAlpha(0.1f), floor.Centre());
    // Replaces the size of 0 given to AddGlow, so that the light takes the floor's proportions.
    pool.Size = floor.Grown(2.0f).Size();
    pool.SortingLayer = SortingLayers::Floor;
    pool.SortingOrder = AboveTiles;
}

void RoomPainter::PaintFloor(Vec2i cell) {
    _floor.Set(cell, {_random.Pick(Chance(0.08f) ? _theme.RareFloors : _theme.PlainFloors)});
    if (Chance(0.05f)) _decals.Set(cell, {.Sprite = _random.Pick(_theme.Decals), .FlipX = Chance(0.5f)});
    if (_surfaces[cell + North] != Surface::Floor) _shadows.Set(cell, {_theme.WallShadow});
}

void RoomPainter::PaintFace(Vec2i cell) {
    _walls.Set(cell, {PickFace(cell)});
    if (_surfaces[cell + West] == Surface::Floor) AddTrim(cell, {_theme.FaceEdge});
    if (_surfaces[cell + East] == Surface::Floor) AddTrim(cell, {.Sprite = _theme.FaceEdge, .FlipX = true});
}

Sprite RoomPainter::PickFace(Vec2i cell) {
    if (_surfaces[cell] == Surface::UpperFace) return _theme.UpperFace;
    if (_surfaces[cell] == Surface::ShortFace) return _theme.ShortFace;
    if (Engine::Contains(_hungOn, cell)) return _theme.PlainFace;

    // A feature needs a lower face on both sides and no feature to its west, a check that counts
    // on the western tile being laid already. Where there is room, the odds are 14% feature, 17.2%
    // worn (0.86 times 0.2) and 68.8% plain.
    const bool hasRoomForFeature = _surfaces[cell + West] == Surface::LowerFace &&
                                   _surfaces[cell + East] == Surface::LowerFace &&
                                   _walls.At(cell + West).Sprite != _theme.FeatureFace;
    if (hasRoomForFeature && Chance(0.14f)) return _theme.FeatureFace;
    return Chance(0.2f) ? _theme.WornFace : _theme.PlainFace;
}

void RoomPainter::PaintCap(Vec2i cell) {
    _walls.Set(cell, {_theme.WallCap});
    const auto isCap = [&](Vec2i offset) { return _surfaces[cell + offset] == Surface::Cap; };
    // The index into the compass doubles as the tile's rotation. An open side gets an edge, and
    // two adjoining capped sides with an open diagonal between them get a corner, so a turn adds
    // one trim at most.
    for (std::uint8_t turns = 0; turns < Engine::Compass.size(); ++turns) {
        const Vec2i side = Engine::Compass[turns];
        const Vec2i nextSide = Engine::Compass[(turns + 1) % Engine::Compass.size()];
        if (!isCap(side)) {
            AddTrim(cell, {_theme.CapEdge, turns});
        } else if (isCap(nextSide) && !isCap(side + nextSide)) {
            AddTrim(cell, {_theme.CapCorner, turns});
        }
    }
}

// Puts the trim in the first trim layer that is still empty at this cell, so that several can lie
// over one wall tile. When all four are taken, the trim is dropped.
void RoomPainter::AddTrim(Vec2i cell, Engine::Tile tile) {
    const auto free = std::ranges::find_if(_trims, [&](const Engine::TileMap* trim) { return !trim->At(cell).Sprite; });
    if (free != _trims.end()) (*free)->Set(cell, tile);
}

void RoomPainter::PaintMap(Vec2i cell) {
    if (_surfaces[cell] == Surface::Floor) return _mapFloor.Set(cell, {MapCell});
    // Wall shows on the minimap only where it touches floor, diagonals included, and deeper wall
    // stays blank.
    for (const Vec2i near : Engine::CellRect::Of(cell).Grown(1)) {
        if (_surfaces[near] == Surface::Floor) return _mapWalls.Set(cell, {MapCell});
    }
}

void RoomPainter::PaintFurniture() {
    Engine::TileMap& standing = Layer("Dynamic");
    for (const Vec2i cell : _room.Template().Find(RoomMarks::Pillar)) standing.Set(cell, {_theme.Pillar});
    for (const Vec2i cell : _room.Template().Find(RoomMarks::Prop)) standing.Set(cell, {_random.Pick(_theme.Props)});
}

} // namespace MyScript
