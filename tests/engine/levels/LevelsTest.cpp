#include <gmock/gmock.h>

#include "engine/TestScene.h"
#include "engine/levels/FogGrid.h"
#include "engine/levels/LayoutSearch.h"
#include "engine/levels/LevelGenerator.h"
#include "engine/storage/Assets.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const RoomTemplate Square("square",
                          "###+++###\n"
                          "#.......#\n"
                          "#.......#\n"
                          "+.......+\n"
                          "+.......+\n"
                          "+.......+\n"
                          "#.......#\n"
                          "#.......#\n"
                          "###+++###");
const RoomTemplate EastWest("east-west", "+.....+\n+.....+\n+.....+");
const RoomTemplate NorthSouth("north-south", "#+++#\n#...#\n#...#\n#...#\n#...#\n#...#\n#...#\n#+++#");

LevelDescription Describe(int rooms, const std::vector<std::pair<int, int>>& links) {
    LevelDescription description;
    for (int room = 0; room < rooms; ++room) description.Rooms.push_back({room, {&Square}});
    for (const auto& [from, to] : links) description.Corridors.push_back({from, to, {-1, {&EastWest, &NorthSouth}}});
    return description;
}

std::optional<LevelLayout> Search(LevelDescription description, std::uint64_t seed) {
    LayoutSearch search(std::move(description), seed);
    while (search.Step()) {
    }
    return search.Result();
}

TEST(RoomTemplate, RefusesMapsThatWouldTrapAWalkerAndSaysWhere) {
    const struct {
        const char* map;
        const char* problem;
    } cases[] = {
        {"; only a comment\n###", "room: has no floor"},
        {"#++##\n#...#\n#...#\n#...#", "room: line 1, column 2: a doorway needs three cells"},
        {"; note\n......\n; more\n...o.s\n......", "line 4, column 6: this 's' cannot be reached"},
        {"#####+++\n....o...\n........\n........\n....o...", "this doorway cannot be reached"},
        {"...##\n.....\n...##", "line 2, column 4: no passage three cells wide"},
    };
    for (const auto& room : cases) {
        EXPECT_THAT([&] { RoomTemplate("room", room.map).CheckPassages("o", "s"); },
                    ThrowsMessage<AssetError>(HasSubstr(room.problem)));
    }

    // A note between two rows leaves them side by side.
    const RoomTemplate noted("noted", ".....\n.....\n; the middle\n.....\n..s..\n.....");
    EXPECT_EQ(noted.Floor().Size(), (Vec2i{5, 5}));
    EXPECT_NO_THROW(noted.CheckPassages("o", "s"));
}

TEST(LayoutSearch, ClosesALoopWithDoorsThatMeetAndRoomsThatDoNot) {
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        const auto layout = Search(Describe(6, {{4, 0}, {0, 1}, {1, 2}, {2, 3}, {3, 0}, {2, 5}}), seed);
        ASSERT_TRUE(layout) << seed;
        for (const PlacedRoom& room : *layout) {
            for (const PlacedRoom& other : *layout) EXPECT_EQ(room.Floor().Overlaps(other.Floor()), &room == &other);
            for (const PlacedRoom::Door& door : room.Doors) {
                const PlacedRoom& other = (*layout)[door.Other];
                EXPECT_TRUE(other.Template->HasDoor(door.Line.Opposite().Moved(room.Origin - other.Origin)));
            }
        }
        EXPECT_EQ((*layout)[0].Doors.size(), 3u);
    }
}

TEST(LayoutSearch, GivesUpOnWhatCannotBeLaidOut) {
    EXPECT_FALSE(Search(Describe(3, {{0, 1}, {1, 2}, {2, 0}}), 1)) << "a triangle of straight corridors";
    EXPECT_FALSE(Search(Describe(6, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}), 1)) << "five doors in four walls";
    EXPECT_FALSE(Search(Describe(3, {{0, 1}}), 1)) << "a graph in two pieces";
    EXPECT_FALSE(Search({}, 1));
}

class Generation : public testing::Test {
protected:
    /// Null when the attempt failed.
    GeneratedLevel* Generate(std::optional<LevelDescription> description) {
        GeneratedLevel* made = nullptr;
        auto& generator = Scene.Root().AddChild("Levels").Add<LevelGenerator>(LevelGenerator::Tasks{
            [&] { return description; }, [](RoomInstance&) {}, [&](GeneratedLevel& level, Random) { made = &level; }});
        const RoutineHandle attempt = generator.StartRoutine(generator.Generate());
        for (Frames = 0; attempt.IsRunning(); ++Frames) Scene.Step();
        EXPECT_EQ(generator.GetNode().Children().empty(), made == nullptr);
        return made;
    }

    TestScene Scene;
    int Frames = 0;
};

TEST_F(Generation, ALoneRoomIsALevelAndAFailedSearchIsSpreadOverFramesAndLeavesNothing) {
    EXPECT_TRUE(Generate(Describe(1, {})));
    EXPECT_FALSE(Generate(std::nullopt));
    EXPECT_FALSE(Generate(Describe(3, {{0, 1}, {1, 2}, {2, 0}})));
    EXPECT_GT(Frames, 10);
}

TEST_F(Generation, FogLiftsAsAWaveFromOneRoomOnly) {
    const GeneratedLevel& level = *Generate(Describe(3, {{0, 1}, {1, 2}}));
    const auto& rooms = level.Rooms();
    auto& fog = Scene.Root().Add<FogGrid>();
    fog.Setup(level);

    const CellRect bounds = rooms[0]->Bounds();
    fog.RevealRoom(*rooms[0], CentreOf(bounds.Min));
    Scene.Run(0.15f);
    EXPECT_EQ(fog.DensityAt(bounds.Min), 0.0f);
    EXPECT_EQ(fog.DensityAt(bounds.Max + South + West), 1.0f);
    Scene.Run(1.0f);
    EXPECT_EQ(fog.DensityAt(bounds.Max + South + West), 0.0f);
    EXPECT_EQ(fog.DensityAt(rooms[1]->Origin()), 1.0f);

    fog.RevealRoomAndNeighbours(*rooms[2]);
    EXPECT_EQ(fog.DensityAt(rooms[2]->Doors().front().Other->Origin()), 0.0f);
    EXPECT_EQ(fog.DensityAt(rooms[1]->Origin()), 1.0f);
}

} // namespace
} // namespace Engine
