/*
 * Loads the text maps for each room type, checks that they can be played, and picks the candidates
 * for a room on a given floor. Plain and trapped maps are kept apart, so that a floor's
 * RoomTemplateType decides which of them GetRoomTemplates offers. Check runs the same selection
 * for each type on each floor, so a missing map shows up there and not during generation.
 */
#include "game/dungeon/generation/DungeonRoomTemplatesConfig.h"

#include "engine/storage/Assets.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/generation/RoomMarks.h"

namespace MyScript {
namespace {

using Engine::RoomTemplate;
using Engine::Vec2i;

void CheckMarks(const RoomTemplate& map) {
    for (const Vec2i cell : map.Floor()) {
        if (map.IsFloor(cell) && RoomMarks::All.find(map.At(cell)) == std::string_view::npos)
            map.Fail(cell, fmt::format("'{}' stands for nothing", map.At(cell)));
    }
    for (const Vec2i cell : map.Find(RoomMarks::ProjectileHole)) {
        if (map.At(cell + Engine::North) != '#') map.Fail(cell, "a projectile hole needs solid wall to its north");
    }
    for (const std::vector<Vec2i>& rail : map.FindGroups(RoomMarks::Rails)) {
        // Five cells from (2, 5) to (6, 5) span (4, 0): the product is 0 and 4 + 0 + 1 = 5, so
        // they pass. A bend that ends on another row and column has a nonzero product, and one
        // that comes back to the same row has more cells than its span.
        const Vec2i span = rail.back() - rail.front();
        if (rail.size() < 2 || span.X * span.Y != 0 || span.X + span.Y + 1 != std::ssize(rail))
            map.Fail(rail.front(), "a saw's rail must be a straight line");
    }
}

void CheckFitsType(const RoomTemplate& map, DungeonRoomType type) {
    using enum DungeonRoomType;
    if (type == Corridor && map.Doors().size() != 2) map.Fail("a corridor needs exactly two doorways");
    if (type != Corridor && map.Find(RoomMarks::Arrival).size() != 1) map.Fail("needs exactly one '@'");
    if (type != Endless && map.Doors().empty()) map.Fail("needs a doorway");
    if ((type == Shop || type == Endless) && map.Find(RoomMarks::Merchant).size() != 1)
        map.Fail("needs exactly one 'M'");

    const int gridSide = DungeonGameManager::GetAStarNodeSize(type);
    const Vec2i size = map.Floor().Size();
    // A gridSide of 0 or less sets no limit. A floor of 30 by 18 fails on a side of 24, because
    // the longer side counts.
    if (gridSide > 0 && std::max(size.X, size.Y) > gridSide)
        map.Fail(fmt::format("is larger than its path grid of {0} by {0}", gridSide));
}

void CheckHoldsWaves(const RoomTemplate& map, const std::vector<const DungeonRoomSpawnDataSo*>& sets) {
    const auto points = std::ssize(map.Find(RoomMarks::SpawnPoints));
    for (const DungeonRoomSpawnDataSo* set : sets) {
        for (const WaveData& wave : set->Waves) {
            // Eight points hold a wave of eight, but not of nine.
            if (wave.EnemyCount() > points)
                map.Fail(fmt::format("has {} spawn points, but the spawn set \"{}\" has a wave of {}", points,
                                     set->Name, wave.EnemyCount()));
        }
    }
}

void CheckMaps(const std::vector<RoomTemplate>& maps, DungeonRoomType type, const DungeonTables& tables) {
    for (const RoomTemplate& map : maps) {
        CheckMarks(map);
        CheckFitsType(map, type);
        map.CheckPassages(RoomMarks::Obstacles, RoomMarks::SpawnPoints);
        CheckHoldsWaves(map, tables.DungeonTypeSpawnData.ValueOr(type));
    }
}

} // namespace

DungeonRoomTemplatesConfig::DungeonRoomTemplatesConfig() {
    for (const DungeonRoomType type : Engine::Members<DungeonRoomType>()) {
        _templates[type].Plain = RoomTemplate::LoadAll(fmt::format("rooms/{}", type));
        if (DungeonRoom{type}.IsCombatRoom())
            _templates[type].Trapped = RoomTemplate::LoadAll(fmt::format("rooms/{}Trap", type));
    }
}

Engine::LevelDescription::Templates DungeonRoomTemplatesConfig::GetRoomTemplates(
    const DungeonRoom& room, const DungeonFloorDataSo& floor) const {
    // A type number outside the enum falls back to the NormalEnemy maps.
    const Variants& variants = _templates.At(Engine::IsDefined(room.Type) ? room.Type : DungeonRoomType::NormalEnemy);

    // A floor of nothing but traps still spares the boss fight.
    const bool isOnlyTraps = floor.RoomTemplateType == DungeonRoomTemplateType::OnlyTrap && room.IsEnemyRoom();
    Engine::LevelDescription::Templates candidates;
    // With 4 plain and 3 trapped maps, an enemy room gets the 3 on an OnlyTrap floor and all 7 on
    // an IncludeTrap floor; on an OnlyTrap floor, other rooms keep the 4.
    if (!isOnlyTraps) {
        // The candidates point into _templates, so this config must outlive them.
        for (const RoomTemplate& map : variants.Plain) candidates.push_back(&map);
    }
    if (isOnlyTraps || floor.RoomTemplateType == DungeonRoomTemplateType::IncludeTrap) {
        for (const RoomTemplate& map : variants.Trapped) candidates.push_back(&map);
    }
    return candidates;
}

void DungeonRoomTemplatesConfig::Check(const DungeonTables& tables) const {
    for (const auto& [type, variants] : _templates) {
        CheckMaps(variants.Plain, type, tables);
        CheckMaps(variants.Trapped, type, tables);
        for (const DungeonFloorDataSo& floor : tables.DungeonFloorDataSos) {
            if (GetRoomTemplates({type}, floor).empty())
                throw Engine::AssetError(fmt::format("rooms/{}: has no map for floor {}", type, floor.FloorLevel));
        }
    }
}

} // namespace MyScript
