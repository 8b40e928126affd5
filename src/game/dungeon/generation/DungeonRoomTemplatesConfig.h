#pragma once

#include "engine/levels/LevelLayout.h"
#include "game/config/dungeon/DungeonFloorDataSo.h"
#include "game/config/dungeon/LevelGraph.h"

namespace MyScript {

class DungeonTables;

/// The maps of each type of room, from rooms/<type>, and the combat rooms' variants from rooms/<type>Trap.
class DungeonRoomTemplatesConfig {
public:
    DungeonRoomTemplatesConfig();

    Engine::LevelDescription::Templates GetRoomTemplates(const DungeonRoom& room,
                                                         const DungeonFloorDataSo& floor) const;

    /// Throws `AssetError` for a map that its type of room could not be played in, or a room left without a map.
    void Check(const DungeonTables& tables) const;

private:
    struct Variants {
        std::vector<Engine::RoomTemplate> Plain;
        std::vector<Engine::RoomTemplate> Trapped;
    };

    FlatMap<DungeonRoomType, Variants> _templates;
};

} // namespace MyScript
