#include <gmock/gmock.h>

#include "engine/TestScene.h"
#include "engine/physics/Physics.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int WallLayer = 1;
constexpr int ShotLayer = 20;

/// Notes its node's entries and exits as "+Name" and "-Name".
class Witness final : public Component {
public:
    std::vector<std::string> Take() { return std::exchange(_heard, {}); }

    std::function<void(Collider&)> OnEnter;
    int Stays = 0;
    Vec2 Normal;

private:
    void OnTriggerEnter(Collider& other) override {
        _heard.push_back("+" + other.GetNode().Name());
        if (OnEnter) OnEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++Stays; }
    void OnTriggerExit(Collider& other) override { _heard.push_back("-" + other.GetNode().Name()); }
    void OnCollisionEnter(const Collision& collision) override {
        Normal = collision.Normal;
        OnTriggerEnter(collision.Other);
    }
    void OnCollisionStay(const Collision&) override { ++Stays; }
    void OnCollisionExit(const Collision& collision) override { OnTriggerExit(collision.Other); }

    std::vector<std::string> _heard;
};

class Flight final : public Component {
public:
    explicit Flight(Vec2 stride) : Stride(stride) {}

    Vec2 Stride;

private:
    void FixedUpdate() override { GetNode().SetPosition(GetNode().Position() + Stride); }
};

std::vector<Vec2i> Cells(Vec2i from, Vec2i to, const std::function<bool(Vec2i)>& isKept = {}) {
    std::vector<Vec2i> cells;
    for (int x = from.X; x <= to.X; ++x) {
        for (int y = from.Y; y <= to.Y; ++y) {
            if (!isKept || isKept({x, y})) cells.push_back({x, y});
        }
    }
    return cells;
}

MATCHER_P(IsAt, point, "") {
    *result_listener << "at " << arg.X << ", " << arg.Y;
    return Distance(arg, point) < 0.03f;
}

class PhysicsTest : public testing::Test {
protected:
    Node& Place(std::string name, Vec2 position, int layer = 0) {
        Node& node = Scene.Root().AddChild(std::move(name), position);
        node.Layer = layer;
        return node;
    }

    Node& Ball(std::string name, Vec2 position, Collider::Kind kind = Collider::Solid, int layer = 0) {
        Node& node = Place(std::move(name), position, layer);
        node.Add<CircleCollider>(0.4f, kind);
        return node;
    }

    /// Walls round a floor that reaches from (0, 0) to (20, 10).
    Node& Room() {
        Node& room = Place("Wall", {}, WallLayer);
        room.Add<TileCollider>(
            Cells({-1, -1}, {20, 10}, [](Vec2i c) { return c.X == -1 || c.X == 20 || c.Y == -1 || c.Y == 10; }));
        return room;
    }

    TestScene Scene;
    Physics& World = Scene.Root().AddChild("Physics").Add<Physics>();
};

TEST_F(PhysicsTest, TriggersEnterStayAndExitHoweverTheOverlapCameAbout) {
    Node& hero = Ball("Hero", {});
    hero.Add<Body>();
    Node& spikes = Ball("Spikes", {0.5f, 0.0f}, Collider::Trigger);
    auto& heroHeard = hero.Add<Witness>();
    auto& spikesHeard = spikes.Add<Witness>();
    auto& area = spikes.Get<CircleCollider>();

    Scene.Step(3);
    EXPECT_THAT(heroHeard.Take(), ElementsAre("+Spikes"));
    EXPECT_THAT(spikesHeard.Take(), ElementsAre("+Hero"));
    EXPECT_EQ(spikesHeard.Stays, 2);
    EXPECT_EQ(hero.Position(), Vec2{});

    area.SetEnabled(false);
    area.SetEnabled(true);
    Scene.Step();
    EXPECT_THAT(heroHeard.Take(), ElementsAre("-Spikes", "+Spikes"));
    EXPECT_THAT(spikesHeard.Take(), ElementsAre("+Hero"));

    const std::function<void()> changes[] = {
        [&] { hero.SetPosition({3.0f, 0.0f}); },   [&] { area.SetRadius(2.5f); },
        [&] { spikes.SetLocalScale(0.1f); },       [&] { area.SetOffset({25.0f, 0.0f}); },
        [&] { area.SetIgnoredLayers(MaskOf(0)); },
    };
    bool isInside = true;
    for (const auto& change : changes) {
        change();
        Scene.Step();
        isInside = !isInside;
        EXPECT_THAT(spikesHeard.Take(), ElementsAre(isInside ? "+Hero" : "-Hero")) << &change - changes;
    }
}

TEST_F(PhysicsTest, TheMatrixDecidesWhoMeetsAndFollowsAChangeOfLayer) {
    World.SetLayerMatrix({{ShotLayer, 2}, {ShotLayer, ShotLayer}});
    Node& weapon = Place("Weapon", {});
    auto& heard = weapon.Add<Witness>();
    Ball("Blade", {}, Collider::Trigger, ShotLayer).Get<Collider>().ReportTo = weapon;
    Ball("Twin", {}, Collider::Trigger, ShotLayer);
    Ball("Coin", {}, Collider::Trigger, 2);
    Node& ghost = Ball("Ghost", {}, Collider::Solid, 3);
    ghost.Add<Body>();
    Ball("Rock", {0.1f, 0.0f}, Collider::Solid, 4);

    Scene.Step(2);
    EXPECT_THAT(heard.Take(), ElementsAre("+Twin", "+Coin"));
    EXPECT_EQ(ghost.Position(), Vec2{});

    ghost.Layer = 2;
    Scene.Step();
    EXPECT_THAT(heard.Take(), ElementsAre("+Ghost"));
}

TEST_F(PhysicsTest, AFastShotMeetsEverythingOnItsWayInOrderButATeleportMeetsNothing) {
    Ball("Far", {2.2f, 0.0f});
    Place("Near", {1.0f, 0.0f}).Add<BoxCollider>(Vec2{0.05f, 2.0f});
    Node& shot = Place("Shot", {});
    shot.Add<CircleCollider>(0.1f, Collider::Trigger);
    auto& heard = shot.Add<Witness>();
    shot.Add<Flight>(Vec2{3.5f, 0.0f});

    Scene.Step(2);
    EXPECT_THAT(heard.Take(), ElementsAre("+Near", "-Near", "+Far", "-Far"));

    shot.SetPosition({-9.0f, 0.0f});
    Scene.Step();
    EXPECT_THAT(heard.Take(), IsEmpty());
}

TEST_F(PhysicsTest, ADashCrossesNoWallAndMissesNoTrigger) {
    Room();
    auto& heard = Place("Coin", {17.8f, 5.0f}).Add<Witness>();
    heard.GetNode().Add<CircleCollider>(0.1f, Collider::Trigger);
    Node& hero = Ball("Hero", {17.0f, 5.0f});
    auto& body = hero.Add<Body>();

    for (int i = 0; i < 5; ++i) {
        body.MoveTo(hero.Position() + Vec2{1.9f, 0.0f});
        Scene.Step();
    }
    EXPECT_THAT(heard.Take(), ElementsAre("+Hero", "-Hero"));
    EXPECT_THAT(hero.Position(), IsAt(Vec2{19.6f, 5.0f}));
    EXPECT_EQ(body.Velocity(), Vec2{});
}

TEST_F(PhysicsTest, ABouncingShotNeverLeavesTheRoom) {
    Room();
    Ball("Outsider", {21.5f, 5.0f});
    for (const Vec2 stride : {Vec2{3.0f, 0.0f}, Vec2{0.4f, 0.4f}, Vec2{-1.3f, 2.1f}, Vec2{0.9f, 0.02f}}) {
        Node& shot = Place("Shot", {15.0f, 5.0f}, ShotLayer);
        shot.Add<CircleCollider>(0.15f, Collider::Trigger).StoppedBy = MaskOf(WallLayer);
        auto& flight = shot.Add<Flight>(stride);
        int bounces = 0;
        shot.Add<Witness>().OnEnter = [&](Collider& wall) {
            EXPECT_EQ(wall.GetNode().Name(), "Wall");
            flight.Stride = Reflect(flight.Stride, Direction(wall.ClosestPoint(shot.Position()), shot.Position()));
            ++bounces;
        };

        for (int i = 0; i < 300; ++i) {
            Scene.Step();
            ASSERT_TRUE((Rect{{0.0f, 0.0f}, {20.0f, 10.0f}}).Contains(shot.Position())) << stride.X;
        }
        EXPECT_GT(bounces, 10);
        shot.SetActive(false);
    }
}

TEST_F(PhysicsTest, ABoxSlidesAlongTilesWithoutSnaggingAndTouchesThemAsOne) {
    // The teeth underneath cut the floor into many boxes, and must not show on top.
    const auto comb = Cells({0, -2}, {19, -1}, [](Vec2i cell) { return cell.Y == -1 || cell.X % 2 == 0; });
    Place("Wall", {}).Add<TileCollider>(comb);
    Node& hole = Place("Hole", {0.0f, 1.0f});
    hole.Add<TileCollider>(comb, Collider::Trigger);
    Node& crate = Place("Crate", {-1.0f, 0.45f});
    crate.Add<BoxCollider>(Vec2{0.8f, 0.8f});
    auto& body = crate.Add<Body>();
    auto& heard = crate.Add<Witness>();

    for (int i = 0; i < 120; ++i) {
        body.SetVelocity({9.0f, i < 10 ? 0.0f : -6.0f});
        Scene.Step();
    }
    EXPECT_THAT(crate.Position(), IsAt(Vec2{17.0f, 0.41f}));
    EXPECT_THAT(heard.Take(), ElementsAre("+Hole", "+Wall"));
    EXPECT_THAT(heard.Normal, IsAt(Vec2{0.0f, 1.0f}));

    crate.SetPosition({5.0f, 5.0f});
    Scene.Step();
    EXPECT_THAT(heard.Take(), ElementsAre("-Wall", "-Hole"));
}

TEST_F(PhysicsTest, BodiesShareAPushByMassAndADoorBlocksOnlyWhileItIsOn) {
    Node& light = Ball("Light", {});
    Node& heavy = Ball("Heavy", {0.81f, 0.0f});
    light.Add<Body>(1.0f).AddImpulse({4.0f, 0.0f});
    auto& body = heavy.Add<Body>(3.0f);
    heavy.SetLocalScale({-1.0f, 1.0f});
    auto& door = Place("Door", {3.0f, 0.0f}).Add<SegmentCollider>(Vec2{0.0f, -2.0f}, Vec2{0.0f, 2.0f}, 0.5f);

    Scene.Step(10);
    EXPECT_THAT(body.Velocity(), IsAt(Vec2{1.0f, 0.0f}));
    Scene.Run(2.0f);
    EXPECT_THAT(heavy.Position(), IsAt(Vec2{2.1f, 0.0f}));

    door.SetEnabled(false);
    body.SetVelocity({3.0f, 0.0f});
    Scene.Run(1.0f);
    EXPECT_THAT(heavy.Position(), IsAt(Vec2{5.1f, 0.0f}));
}

TEST_F(PhysicsTest, AShotThatIsPooledAndRespawnedInsideAContactHearsNothingStale) {
    const Prefab<Witness> prefab("Shot", [](Node& node) {
        node.Add<CircleCollider>(1.0f, Collider::Trigger);
        node.Add<Witness>();
    });
    Node& first = Ball("First", {-0.5f, 0.0f});
    auto& secondHeard = Ball("Second", {0.5f, 0.0f}).Add<Witness>();
    Witness& shot = Pool::Spawn(prefab, Vec2{});
    shot.OnEnter = [&](Collider&) {
        first.Destroy();
        Pool::Despawn(shot);
        EXPECT_EQ(&Pool::Spawn(prefab, Vec2{3.0f, 0.0f}), &shot);
    };

    Scene.Step(3);
    EXPECT_THAT(shot.Take(), ElementsAre("+First"));
    EXPECT_THAT(secondHeard.Take(), IsEmpty());
}

TEST_F(PhysicsTest, OverlapsAreFilteredOrderedAndSeeWhatHasJustMoved) {
    Node& carrier = Place("Carrier", {});
    auto* rider = &carrier.AddChild("Rider", {9.0f, 0.0f}).Add<CircleCollider>(0.4f);
    auto* area = &Ball("Area", {1.0f, 0.0f}, Collider::Trigger).Get<Collider>();
    auto* wall = &Room().Get<Collider>();
    std::vector<Collider*> found;

    Physics::OverlapCircle({}, 2.0f, {}, found);
    EXPECT_THAT(found, ElementsAre(area, wall));

    carrier.SetLocalScale(2.0f);
    carrier.SetLocalRotation(90.0f);
    carrier.SetPosition({0.0f, -15.5f});
    Physics::OverlapCircle({}, 2.0f, {}, found);
    EXPECT_THAT(found, ElementsAre(rider, area, wall));
    Physics::OverlapCircle({}, 2.0f, {MaskOf(0), false}, found);
    EXPECT_THAT(found, ElementsAre(rider));
    EXPECT_THAT(rider->ClosestPoint({5.0f, 2.5f}), IsAt(Vec2{0.8f, 2.5f}));

    Physics::OverlapBox({2.0f, 1.0f}, {3.0f, 0.2f}, 45.0f, {}, found);
    EXPECT_THAT(found, ElementsAre(area, wall));
    Physics::OverlapCapsule({1.0f, 2.5f}, {5.0f, 0.5f}, 0.3f, {}, found);
    EXPECT_THAT(found, ElementsAre(rider));
    EXPECT_EQ(Physics::OverlapPoint({20.5f, 3.0f}, {}), wall);
    EXPECT_EQ(Physics::OverlapPoint({19.9f, 3.0f}, {}), nullptr);
}

TEST_F(PhysicsTest, CastsGoNearestFirstAndCountWhatTheyStartIn) {
    auto* wall = &Room().Get<Collider>();
    auto* ahead = &Ball("Ahead", {8.0f, 5.6f}).Get<Collider>();
    auto* around = &Ball("Around", {2.0f, 5.0f}).Get<Collider>();
    const auto hit = [](Collider* collider, float distance) {
        return testing::FieldsAre(collider, testing::_, testing::_, testing::FloatNear(distance, 0.01f));
    };
    std::vector<CastHit> hits;

    Physics::CircleCast({2.0f, 5.0f}, 0.6f, {5.0f, 0.0f}, Infinity, {}, hits);
    EXPECT_THAT(hits, ElementsAre(hit(around, 0.0f), hit(ahead, 5.2f), hit(wall, 17.4f)));
    Physics::CircleCast({2.0f, 5.0f}, 0.6f, {}, Infinity, {}, hits);
    EXPECT_THAT(hits, ElementsAre(hit(around, 0.0f)));

    const auto ray = Physics::Raycast({3.0f, 6.0f}, {3.0f, 4.0f}, 6.0f, {MaskOf(WallLayer)});
    ASSERT_THAT(ray, testing::Optional(hit(wall, 5.0f)));
    EXPECT_THAT(ray->Point, IsAt(Vec2{6.0f, 10.0f}));
    EXPECT_THAT(ray->Normal, IsAt(Vec2{0.0f, -1.0f}));
    EXPECT_FALSE(Physics::Raycast({3.0f, 6.0f}, {3.0f, 4.0f}, 4.9f, {}));
    EXPECT_THAT(Physics::Raycast({-0.5f, 5.0f}, {1.0f, 0.0f}, 1.0f, {}), testing::Optional(hit(wall, 0.0f)));
}

} // namespace
} // namespace Engine
