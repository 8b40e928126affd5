/*
 * Turns a level graph into the generator's input. GetLevelDescription picks the current graph and
 * floor, and Describe lists the graph's rooms and makes each connection a corridor, all with the
 * map templates that suit the floor.
 */
#include "game/dungeon/generation/DungeonSetupInputTask.h"

#include "engine/base/Log.h"
#include "game/dungeon/DungeonGameManager.h"

namespace MyScript {

std::optional<Engine::LevelDescription> DungeonSetupInputTask::GetLevelDescription() const {
    const LevelGraph* graph = DungeonGameManager::GetLevelGraph();
    if (!graph) {
        Engine::Log::Error("The level graph must not be null if UseRandomLevelGraph is set to false");
        return std::nullopt;
    }
    return Describe(*graph, DungeonGameManager::Instance().GetDungeonFloorDataSo(DungeonTables::CurrentFloor));
}

Engine::LevelDescription DungeonSetupInputTask::Describe(const LevelGraph& graph,
                                                         const DungeonFloorDataSo& floor) const {
    const auto describe = [&](const DungeonRoom& room) {
        return Engine::LevelDescription::Room{static_cast<int>(room.Type), RoomTemplates.GetRoomTemplates(room, floor)};
    };
    Engine::LevelDescription description;
    // The graph's order is kept, since From and To are handed on unchanged below.
    for (const DungeonRoom& room : graph.Rooms) description.Rooms.push_back(describe(room));
    for (const DungeonConnection& connection : graph.Connections)
        description.Corridors.push_back({connection.From, connection.To, describe({DungeonRoomType::Corridor})});
    return description;
}

} // namespace MyScript
