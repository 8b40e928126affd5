/*
 * Turns a floor plan with named rooms into rooms and connections by index, and refuses plans that
 * could not be played. Names matter only while reading: each path is resolved to indices and cut
 * into pairs of neighbours. The finished graph is then walked twice, once to see that every room
 * is joined to the start and once to see that no exit can be reached without going through a boss.
 */
#include "game/config/dungeon/LevelGraph.h"

#include "engine/storage/Config.h"
#include "game/core/KorvUtils.h"

namespace MyScript {
namespace {

using enum DungeonRoomType;

/// The rooms that can be walked to from `start` without passing a `barrier`.
std::vector<int> FindReachable(const LevelGraph& graph, int start, std::optional<DungeonRoomType> barrier = {}) {
    // The list is both the result and the queue of rooms still to expand. It grows during the
    // loop, so it is walked by index, as a push can invalidate iterators.
    std::vector<int> reached{start};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const int room = reached[next];
        // A barrier room is itself reached, but nothing is followed out of it. Without a barrier
        // the empty optional equals no type, so the walk goes everywhere.
        if (graph.Rooms[room].Type == barrier) continue;
        for (const DungeonConnection& connection : graph.Connections) {
            // Connections can be walked both ways, whichever end the path named first.
            if (connection.From != room && connection.To != room) continue;
            const int other = connection.From == room ? connection.To : connection.From;
            if (!Engine::Contains(reached, other)) reached.push_back(other);
        }
    }
    return reached;
}

std::vector<int> ReadPath(Engine::ConfigReader& in, const std::vector<std::string>& roomNames) {
    std::vector<int> path;
    in.EachElement([&](Engine::ConfigReader& element) {
        std::string name;
        element.Into(name);
        element.Check(Engine::Contains(roomNames, name), {}, fmt::format("there is no room \"{}\"", name));
        const int room = static_cast<int>(std::ranges::find(roomNames, name) - roomNames.begin());
        // Only neighbours in the path are compared, so a path may return to an earlier room to
        // close a loop.
        element.Check(path.empty() || path.back() != room, {}, "a room cannot be joined to itself");
        path.push_back(room);
    });
    return path;
}

void CheckPlayable(const LevelGraph& graph, const Engine::ConfigReader& in) {
    // An endless arena takes precedence as the start when a plan also has an entrance.
    const auto start = std::ranges::find(graph.Rooms, graph.Has(Endless) ? Endless : Entrance, &DungeonRoom::Type);
    in.Check(start != graph.Rooms.end(), "Rooms", "needs an Entrance or an Endless arena");
    in.Check(graph.Has(Exit) || graph.Has(Endless), "Rooms", "needs an Exit");

    const int first = static_cast<int>(start - graph.Rooms.begin());
    // No room is listed twice, so equal sizes mean that all were reached.
    in.Check(FindReachable(graph, first).size() == graph.Rooms.size(), "Paths", "must lead to every room");
    // With Start, Lair and Stairs in a row, the walk stops at the boss in Lair and never sees the
    // exit. A further path from Start to Stairs would bring the exit into the list and fail.
    for (const int room : FindReachable(graph, first, Boss))
        in.Check(graph.Rooms[room].Type != Exit, "Paths", "must lead to the exit only through the boss");
}

} // namespace

bool DungeonRoom::IsEnemyRoom() const {
    return Type == NormalEnemy || Type == HardEnemy || Type == ExtremeEnemy;
}

std::string DungeonRoom::GetDisplayName() const {
    return KorvUtils::ToCamelCase(Engine::NameOf(Type));
}

Engine::Color DungeonRoom::GetBackgroundColor(bool isFocused) const {
    static const FlatMap<DungeonRoomType, Engine::Color> colors{
        {Entrance, {0.0f, 1.0f, 0.0f}},   {NormalEnemy, {1.0f, 1.0f, 0.0f}},
        {HardEnemy, {1.0f, 0.75f, 0.0f}}, {ExtremeEnemy, {1.0f, 0.5f, 0.0f}},
        {Boss, {1.0f, 0.25f, 0.0f}},      {Shop, {0.203125f, 0.203125f, 1.0f}},
        {Reward, {1.0f, 0.0f, 1.0f}},     {Secret, {0.3984375f, 0.0f, 0.796875f}},
        {Exit, {0.0f, 1.0f, 1.0f}},       {Endless, {0.609375f, 0.609375f, 1.0f}},
    };
    // Focus darkens the colour to 30 percent, and setting alpha last keeps it opaque.
    return (colors.ValueOr(Type, Engine::Palette::White) * (isFocused ? 0.3f : 1.0f)).WithAlpha(1.0f);
}

bool LevelGraph::Has(DungeonRoomType type) const {
    return std::ranges::count(Rooms, type, &DungeonRoom::Type) > 0;
}

void LevelGraph::Read(Engine::ConfigReader& in) {
    FlatMap<std::string, DungeonRoomType> types;
    in.Required("Rooms", types);
    std::vector<std::string> names;
    for (const auto& [name, type] : types) {
        in.Check(type != Corridor, "Rooms", "corridors come from the paths, and are not listed");
        // Names and rooms are added in step, so a name's index in this list is also its room's
        // index in the graph. Skipping an entry in only one of them would join the wrong rooms.
        names.push_back(name);
        Rooms.push_back({type});
    }

    for (const bool isLocked : {false, true}) {
        in.Entry(isLocked ? "LockedPaths" : "Paths", [&](Engine::ConfigReader& paths) {
            paths.EachElement([&](Engine::ConfigReader& element) {
                const std::vector<int> path = ReadPath(element, names);
                // A path of three rooms gives two connections, and one with fewer than two rooms
                // gives none.
                for (std::size_t i = 1; i < path.size(); ++i) Connections.push_back({path[i - 1], path[i], isLocked});
            });
        });
    }
    // Comes last because it needs all rooms and both kinds of path.
    CheckPlayable(*this, in);
}

} // namespace MyScript
