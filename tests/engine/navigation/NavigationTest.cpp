#include <gmock/gmock.h>

#include "engine/TestScene.h"
#include "engine/navigation/AvoidanceAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/Seeker.h"
#include "engine/physics/Physics.h"

namespace Engine {
namespace {

using testing::ElementsAre;

constexpr int WallLayer = 1;
constexpr ContactFilter Walls{MaskOf(WallLayer)};

/// Chases as enemies do: always at full speed, towards the first waypoint that was a unit away when the path came.
class Chaser final : public Component {
public:
    Vec2 Goal;
    Vec2 Heading;

private:
    static constexpr float Speed = 3.0f;

    void Update() override {
        const Vec2 position = GetNode().Position();
        if (Time::FrameCount() % 12 == 1)
            GetNode().Get<Seeker>().StartPath(position, Goal, [this](std::span<const Vec2> path) { Follow(path); });

        Heading = {};
        if (_waypoint && Distance(position, Goal) > 1.2f) {
            auto& agent = GetNode().Get<AvoidanceAgent>();
            agent.SetTarget(*_waypoint, Speed, Speed);
            Heading = agent.CalculateMovementDelta(position, Time::Delta()).Normalized();
        }
        GetNode().Get<Body>().SetVelocity(Heading * Speed);
    }

    void Follow(std::span<const Vec2> path) {
        const auto isFar = [this](Vec2 point) { return Distance(point, GetNode().Position()) >= 1.0f; };
        const auto next = std::find_if(path.begin() + 1, path.end(), isFar);
        _waypoint = next != path.end() ? std::optional(*next) : std::nullopt;
    }

    std::optional<Vec2> _waypoint;
};

class NavigationTest : public testing::Test {
protected:
    NavigationTest() { Paths.AddGrid({.Size = {30, 30}, .Diameter = 1.03f, .Obstacles = Walls.Mask}); }

    void AddWall(Vec2 centre, Vec2 size) {
        Node& wall = Scene.Root().AddChild("Wall", centre);
        wall.Layer = WallLayer;
        wall.Add<BoxCollider>(size);
        Paths.Scan();
    }

    Seeker& AddSeeker() { return Scene.Root().AddChild("Seeker").Add<Seeker>(); }

    std::vector<Vec2> FindPath(Vec2 start, Vec2 goal) {
        std::vector<Vec2> found;
        AddSeeker().StartPath(start, goal, [&](std::span<const Vec2> path) { found.assign(path.begin(), path.end()); });
        EXPECT_TRUE(found.empty());
        Scene.Step();
        return found;
    }

    std::vector<Chaser*> AddCrowd(int count, Vec2 corner, Vec2 goal) {
        std::vector<Chaser*> crowd;
        for (int i = 0; i < count; ++i) {
            Node& node = Scene.Root().AddChild("Chaser", corner + Vec2i{i % 5, i / 5}.ToVec2());
            node.Add<CircleCollider>(0.35f);
            node.Add<Body>();
            node.Add<Seeker>();
            node.Add<AvoidanceAgent>(0.4f);
            crowd.emplace_back(&node.Add<Chaser>())->Goal = goal;
        }
        return crowd;
    }

    TestScene Scene;
    Physics& World = Scene.Root().AddChild("Physics").Add<Physics>();
    Navigation& Paths = Scene.Root().AddChild("Navigation").Add<Navigation>();
};

TEST_F(NavigationTest, PathsAreStraightWhereTheyCanBeAndKeepClearOfWalls) {
    AddWall({}, {2.0f, 12.0f});
    const Vec2 start{-6.0f, 1.0f};
    EXPECT_THAT(FindPath(start, {-3.0f, 9.0f}), ElementsAre(start, Vec2{-3.0f, 9.0f}));
    EXPECT_THAT(FindPath({40.0f, 0.0f}, {50.0f, 3.0f}), ElementsAre(Vec2{40.0f, 0.0f}, Vec2{50.0f, 3.0f}));

    // In the open, against the wall on a blocked node, and off the grid.
    for (const Vec2 goal : {Vec2{6.0f, 1.0f}, Vec2{1.45f, 1.0f}, Vec2{18.0f, 1.0f}}) {
        const auto path = FindPath(start, goal);
        ASSERT_THAT(path.size(), testing::AllOf(testing::Ge(3u), testing::Le(5u)));
        EXPECT_EQ(path.front(), start);
        EXPECT_EQ(path.back(), goal);
        EXPECT_GT(path[1].Y, 0.0f) << "the shorter way is over the top";
        for (std::size_t i = 1; i < path.size(); ++i)
            EXPECT_FALSE(
                Physics::CircleCast(path[i - 1], 0.39f, path[i] - path[i - 1], Distance(path[i - 1], path[i]), Walls));
    }
}

TEST_F(NavigationTest, BlockedEndsSnapToTheSeekersSideOfAWall) {
    AddWall({0.5f, 0.0f}, {1.0f, 40.0f});
    EXPECT_FALSE(Paths.IsWalkable({-0.4f, 0.5f}));

    for (const Vec2 goal : {Vec2{0.9f, 5.5f}, Vec2{9.0f, 5.5f}})
        EXPECT_THAT(FindPath({-0.4f, 0.5f}, goal), ElementsAre(Vec2{-0.4f, 0.5f}, Vec2{-1.5f, 5.5f}));
}

TEST_F(NavigationTest, RequestsAreSpreadOverFramesAndDroppedWithTheirSeeker) {
    AddWall({}, {2.0f, 24.0f});
    std::vector<int> answered;
    std::vector<Seeker*> seekers;
    const auto ask = [&](Seeker& seeker, int number) {
        seeker.StartPath({-6.0f, 0.0f}, {6.0f, 0.0f}, [&, number](auto) { answered.push_back(number); });
    };
    for (int i = 0; i < 100; ++i) ask(*seekers.emplace_back(&AddSeeker()), i);
    ask(*seekers[0], -1);
    seekers[1]->SetEnabled(false);
    seekers[1]->SetEnabled(true);
    seekers[99]->GetNode().Destroy();

    Scene.Step();
    EXPECT_LT(answered.size(), 50u);
    Scene.Step(30);
    ASSERT_EQ(answered.size(), 98u);
    EXPECT_EQ(answered[0], -1);
    EXPECT_EQ(answered[1], 2);
    EXPECT_TRUE(std::ranges::is_sorted(answered));
}

TEST_F(NavigationTest, ACrowdFlowsRoundPillarsSurroundsItsTargetAndComesToRest) {
    AddWall({-2.0f, 0.0f}, {2.0f, 4.0f});
    AddWall({1.0f, 6.0f}, {2.0f, 2.0f});
    AddWall({1.0f, -6.0f}, {2.0f, 2.0f});
    const Vec2 goal{8.0f, 0.0f};
    const auto crowd = AddCrowd(30, {-12.0f, -2.5f}, goal);

    int jerks = 0;
    for (int frame = 0; frame < 18 * 60; ++frame) {
        std::vector<Vec2> before;
        for (const Chaser* chaser : crowd) before.push_back(chaser->Heading);
        Scene.Step();
        for (std::size_t i = 0; i < crowd.size(); ++i) jerks += Dot(before[i], crowd[i]->Heading) < 0.0f;
    }
    EXPECT_EQ(jerks, 0);

    std::array<int, 4> perQuarter{};
    for (const Chaser* chaser : crowd) {
        const Vec2 offset = chaser->GetNode().Position() - goal;
        EXPECT_LT(offset.Length(), 4.5f);
        ++perQuarter[(offset.X > 0.0f) * 2 + (offset.Y > 0.0f)];
    }
    EXPECT_THAT(perQuarter, testing::Each(testing::Ge(3)));

    int steps = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Scene.Step();
        for (const Chaser* chaser : crowd) steps += chaser->Heading != Vec2{};
    }
    EXPECT_EQ(steps, 0);

    for (Chaser* chaser : crowd) chaser->Goal = {-9.0f, 8.0f};
    Scene.Run(12.0f);
    for (const Chaser* chaser : crowd) EXPECT_LT(Distance(chaser->GetNode().Position(), chaser->Goal), 4.5f);
}

} // namespace
} // namespace Engine
