#pragma once

#include "game/dungeon/generation/DungeonRoomTemplatesConfig.h"

namespace MyScript {

/// Tells the generator what to lay out. A room's kind is the number of its `DungeonRoomType`.
struct DungeonSetupInputTask {
    DungeonRoomTemplatesConfig RoomTemplates;

    /// For the next attempt at the current floor. Empty when there is no graph to follow.
    std::optional<Engine::LevelDescription> GetLevelDescription() const;
    Engine::LevelDescription Describe(const LevelGraph& graph, const DungeonFloorDataSo& floor) const;
};

} // namespace MyScript
