/*
 * Checks dungeon generation without starting a game, working straight on the config files and the
 * engine's layout search. Many seeds are laid out for each floor, and every layout found is walked
 * through its doorways and tested for floors that touch where they should not. Two further tests
 * cover which room templates a trap setting lets through and which level graphs the reader
 * refuses.
 */
#include <gmock/gmock.h>

#include "engine/levels/LayoutSearch.h"
#include "engine/storage/Config.h"
#include "game/dungeon/generation/DungeonSetupInputTask.h"

namespace MyScript {
namespace {

constexpr int Seeds = 1000;

LevelGraph LoadGraph(std::string_view name) {
    return Engine::LoadConfig<LevelGraph>(fmt::format("graphs/{}.json", name));
}

/// Counts what can be walked to from the first room, through doorways whose two sides really meet.
std::size_t CountReachable(const Engine::LevelLayout& layout) {
    // The list is both the queue and the record of visited rooms. It grows during the loop, so it
    // is walked by index, as a push_back could invalidate iterators. Index 0 is read
    // unconditionally, so the layout needs at least one room.
    std::vector<int> reached{0};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const Engine::PlacedRoom& room = layout[reached[next]];
        for (const auto& door : room.Doors) {
            const Engine::PlacedRoom& other = layout[door.Other];
            // Door lines are local to a room, so the far side is looked up after a shift by the
            // difference of origins. With origins at x = 10 and x = 4, a local x of 2 becomes 8 in
            // the other room, and both mean 12 in the level.
            const bool meets = room.Template->HasDoor(door.Line) &&
                               other.Template->HasDoor(door.Line.Opposite().Moved(room.Origin - other.Origin));
            if (meets && !Engine::Contains(reached, door.Other)) reached.push_back(door.Other);
        }
    }
    return reached.size();
}

/// No floor may touch another, except at the doorway between a room and its corridor.
bool HasStrayOpening(const Engine::LevelLayout& layout) {
    for (std::size_t first = 0; first < layout.size(); ++first) {
        // Stopping below the first index visits each pair once and never compares a room with
        // itself.
        for (int second = 0; second < static_cast<int>(first); ++second) {
            const bool areJoined =
                std::ranges::count(layout[first].Doors, second, &Engine::PlacedRoom::Door::Other) > 0;
            // Joined floors may share an edge but not overlap. Unjoined ones need a gap, which
            // growing one of the two by 1 enforces.
            if (layout[first].Floor().Grown(areJoined ? 0 : 1).Overlaps(layout[second].Floor())) return true;
        }
    }
    return false;
}

class FloorLayout : public testing::TestWithParam<int> {
protected:
    /// Checks the layout when there is one.
    bool LaysOut(const LevelGraph& graph, int seed) const {
        // False means only that the search found nothing. A layout that breaks a rule still
        // returns true, but has already failed the test through the expectations below.
        Engine::LayoutSearch search(Input.Describe(graph, Floor), seed);
        while (search.Step()) {
        }
        const auto layout = search.Result();
        if (!layout) return false;
        // Corridors are placed as rooms of their own, so a graph of 5 rooms and 4 connections must
        // give 9 reachable entries.
        EXPECT_EQ(CountReachable(*layout), graph.Rooms.size() + graph.Connections.size()) << "seed " << seed;
        EXPECT_FALSE(HasStrayOpening(*layout)) << "seed " << seed;
        return true;
    }

    const DungeonSetupInputTask Input;
    // The test parameter is the floor number counted from 1, the config list starts at 0.
    const DungeonFloorDataSo Floor =
        Engine::LoadConfig<std::vector<DungeonFloorDataSo>>("config/dungeon/floors.json").at(GetParam() - 1);
};

TEST_P(FloorLayout, NearlyEverySeedWorksAtOnceAndTheLastBackupAlwaysDoes) {
    std::vector<LevelGraph> graphs;
    for (const std::string& file : Engine::Assets::List("graphs", ".json"))
        graphs.push_back(Engine::LoadConfig<LevelGraph>(file));
    const LevelGraph lastBackup = LoadGraph("Backup2");

    int failures = 0;
    for (int seed = 0; seed < Seeds; ++seed) {
        // The seeds take turns through the graphs, so every file gets a similar share. At least
        // one graph must exist for the remainder to be defined.
        if (!LaysOut(graphs[seed % graphs.size()], seed)) ++failures;
        EXPECT_TRUE(LaysOut(lastBackup, seed)) << "seed " << seed;
    }
    // Up to 10 of the 1000 seeds may fail on an ordinary graph, while the backup above may not
    // fail once.
    EXPECT_LE(failures, Seeds / 100);
    RecordProperty("failures", failures);
}

// The end of Range is exclusive, so this covers floors 1 to 4.
INSTANTIATE_TEST_SUITE_P(Floors, FloorLayout, testing::Range(1, 5), testing::PrintToStringParamName());

TEST(RoomTemplates, FollowTheFloorsTrapSettingWhichSparesTheBoss) {
    using enum DungeonRoomTemplateType;
    const DungeonRoomTemplatesConfig templates;
    const struct {
        DungeonRoomType room;
        DungeonRoomTemplateType setting;
        bool hasPlain, hasTraps;
    } cases[] = {
        {DungeonRoomType::HardEnemy, Normal, true, false},   {DungeonRoomType::HardEnemy, IncludeTrap, true, true},
        {DungeonRoomType::HardEnemy, OnlyTrap, false, true}, {DungeonRoomType::Boss, IncludeTrap, true, true},
        {DungeonRoomType::Boss, OnlyTrap, true, false},      {DungeonRoomType::Shop, OnlyTrap, true, false},
    };
    for (const auto& [room, setting, hasPlain, hasTraps] : cases) {
        const auto maps = templates.GetRoomTemplates({room}, {.RoomTemplateType = setting});
        const auto trapped = std::ranges::count_if(maps, [](const auto* map) { return !map->Find("^=|v").empty(); });
        // Compares only whether each kind occurs, so adding templates does not break the table. Of
        // 5 maps with 2 trapped, both are present; with all 5 trapped, no plain one is. An empty
        // selection fails every row, since each expects at least one kind.
        EXPECT_EQ(std::pair(std::ssize(maps) > trapped, trapped > 0), std::pair(hasPlain, hasTraps))
            << fmt::format("{} on {}", room, setting);
    }
}

TEST(LevelGraph, RefusesFloorsThatCannotBePlayedThrough) {
    const struct {
        const char* paths;
        const char* problem;
    } cases[] = {
        {R"([["In", "Lair"]])", "must lead to every room"},
        {R"([["In", "Lair", "Out", "In"]])", "only through the boss"},
        {R"([["In", "Liar", "Out"]])", "Paths[0][1]: there is no room \"Liar\""},
    };
    // In the first graph nothing leads to the exit, in the second the closing step joins exit and
    // entrance past the boss, and in the third the message must point to the second entry of the
    // first path.
    for (const auto& graph : cases) {
        const auto text = fmt::format(
            R"({{"Rooms": {{"In": "Entrance", "Lair": "Boss", "Out": "Exit"}}, "Paths": {}}})", graph.paths);
        // The matcher needs the call wrapped in a lambda, because it runs the code itself to catch
        // the exception.
        EXPECT_THAT([&] { Engine::ConfigReader::Parse("graph", text, [](auto& in) { LevelGraph().Read(in); }); },
                    testing::ThrowsMessage<Engine::AssetError>(testing::HasSubstr(graph.problem)));
    }
}

} // namespace
} // namespace MyScript
