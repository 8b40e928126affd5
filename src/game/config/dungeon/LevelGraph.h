#pragma once

#include "engine/base/Color.h"
#include "game/config/Forward.h"

namespace MyScript {

struct DungeonRoom {
    DungeonRoomType Type = DungeonRoomType::Entrance;

    /// One of the four types that lock their doors and send waves.
    bool IsCombatRoom() const { return IsEnemyRoom() || Type == DungeonRoomType::Boss; }
    bool IsEnemyRoom() const;

    // How it is shown in a diagram of its graph.
    std::string GetDisplayName() const;
    Engine::Color GetBackgroundColor(bool isFocused) const;
};

/// Joins two rooms, given by their places in the graph.
struct DungeonConnection {
    int From = 0;
    int To = 0;

    /// Only marks the line in a diagram.
    bool IsLocked = false;

    Engine::Color GetLineColor() const { return IsLocked ? Engine::Color{1.0f, 0.0f, 0.0f} : Engine::Palette::White; }
};

/// The plan of a floor, in graphs/<name>.json: its named rooms, and paths that join each room they list to the next.
///     {"Rooms": {"Start": "Entrance", "Lair": "Boss", "Stairs": "Exit"}, "Paths": [["Start", "Lair", "Stairs"]]}
/// Every room can be reached, and an exit only through a boss.
struct LevelGraph {
    std::vector<DungeonRoom> Rooms;
    std::vector<DungeonConnection> Connections;

    bool Has(DungeonRoomType type) const;
    void Read(Engine::ConfigReader& in);
};

} // namespace MyScript
