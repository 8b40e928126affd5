/*
 * Steps a full character through simulated frames and checks where it ends up and in what state.
 * The fixture puts one at the origin of a world with physics and a player registry; a test pushes
 * it through its components, runs the scene for a stretch of time and reads the result. Expected
 * positions follow from speeds, distances and the collider's radius of 0.35.
 */
#include <gtest/gtest.h>

#include "engine/TestScene.h"
#include "engine/actors/AIDecisions.h"
#include "engine/actors/CharacterDash.h"
#include "engine/actors/CharacterMovement.h"
#include "engine/actors/CharacterOrientation.h"
#include "engine/actors/CharacterStun.h"
#include "engine/actors/Players.h"
#include "engine/physics/Physics.h"

namespace Engine {
namespace {

// Steps and exits are counted apart, so a brain that rests can be told from one that has left the
// state.
struct CountingAction final : AIAction {
    void PerformAction() override { ++Steps; }
    void OnExitState() override { ++Exits; }

    int Steps = 0;
    int Exits = 0;
};

class CharacterTest : public testing::Test {
protected:
    CharacterTest() {
        World.Root().Add<Physics>();
        World.Root().Add<Players>();
        Actor = &Spawn({});
    }

    // `addMore` runs last within the same build, when the node already has its other components.
    Node& Spawn(Vec2 position, const std::function<void(Node&)>& addMore = {}) {
        return World.Root().Build("Actor", [&](Node& node) {
            node.SetLocalPosition(position);
            node.Add<Character>(node.AddChild("Model"));
            node.Add<CircleCollider>(0.35f);
            node.Add<Body>();
            node.Add<Controller>();
            node.Add<Health>();
            node.Add<CharacterMovement>().WalkSpeed = 4.0f;
            node.Add<CharacterOrientation>();
            node.Add<CharacterStun>();
            node.Add<CharacterDash>().InvincibleWhileDashing = true;
            if (addMore) addMore(node);
        });
    }

    // `x` is the wall's left face: the box is 1 wide and centred half a unit further right. A
    // character coming from the left stops with its centre at x - 0.35.
    void AddWallAt(float x) { World.Root().AddChild("Wall", {x + 0.5f, 0.0f}).Add<BoxCollider>(Vec2{1.0f, 40.0f}); }

    template <class T>
    T& Its() {
        return Actor->Get<T>();
    }

    TestScene World;
    Node* Actor = nullptr;
};

TEST_F(CharacterTest, KnockBackDiesAwayAndSlidesAlongAWall) {
    AddWallAt(0.6f);
    // A speed that decays at the rate ImpactFalloff covers speed / ImpactFalloff in all, here 2√2
    // along the diagonal, or 2 on each axis. The wall holds X at 0.6 - 0.35 = 0.25, while Y must
    // still cover its full 2.
    Its<Controller>().Impact({1.0f, 1.0f}, 2.0f * std::numbers::sqrt2_v<float> * Controller::ImpactFalloff);
    World.Run(1.5f);
    EXPECT_NEAR(Actor->Position().X, 0.25f, 0.05f);
    EXPECT_NEAR(Actor->Position().Y, 2.0f, 0.05f);
    EXPECT_EQ(Its<Body>().Velocity(), Vec2{});
}

TEST_F(CharacterTest, WalksAndTurnsButNotWhileStunned) {
    Its<CharacterMovement>().SetMovement({-5.0f, 0.0f});
    Its<CharacterStun>().StunFor(0.5f);
    World.Run(0.45f);
    EXPECT_EQ(Actor->Position(), Vec2{});

    // The runs add up to 1.5 seconds, of which the stun takes 0.5. One second at WalkSpeed 4 leads
    // to -4, so the input's length of 5 does not add speed.
    World.Run(1.05f);
    EXPECT_NEAR(Actor->Position().X, -4.0f, 0.3f);
    EXPECT_EQ(Its<Character>().MovementState(), MovementState::Walking);
    EXPECT_FALSE(Its<CharacterOrientation>().IsFacingRight());
}

TEST_F(CharacterTest, ADashCoversItsDistanceUnhurtAndStopsAtWalls) {
    AddWallAt(4.0f);
    // The first dash runs its full 3 units in the open; the second starts there and is cut off by
    // the wall at 4 - 0.35 = 3.65.
    for (const float end : {3.0f, 3.65f}) {
        Its<CharacterDash>().DashStart();
        World.Step(2);
        EXPECT_FALSE(Its<Health>().TakeDamage(0.1f));
        EXPECT_FALSE(Its<CharacterDash>().Cooldown.IsReady());
        World.Run(1.0f);
        EXPECT_NEAR(Actor->Position().X, end, 0.05f);
        EXPECT_TRUE(Its<Health>().TakeDamage(0.1f));
        EXPECT_TRUE(Its<CharacterDash>().Cooldown.IsReady());
    }
}

TEST_F(CharacterTest, PoolingMidDashLeavesNothingBehind) {
    Its<CharacterDash>().DashStart();
    World.Step(2);
    Actor->SetActive(false);
    Actor->SetActive(true);
    // Taken after the reactivation, so the two dashing frames do not count, only movement that
    // outlived the pooling.
    const Vec2 position = Actor->Position();
    World.Run(0.5f);
    EXPECT_EQ(Actor->Position(), position);
    EXPECT_EQ(Its<Character>().MovementState(), MovementState::Idle);
    EXPECT_TRUE(Its<Health>().CanTakeDamageThisFrame());
}

TEST_F(CharacterTest, DiesOnceAndNoStunOrDashEndUndoesIt) {
    int deaths = 0;
    Its<Health>().OnDeath.Connect(*Actor, [&] { ++deaths; });
    // Both the dash and the stun are under way at death and would run out within the half second,
    // so either end could wrongly restore the condition or the collider.
    Its<CharacterDash>().DashStart();
    Its<CharacterStun>().StunFor(0.1f);
    Its<Health>().Kill();
    Its<Health>().Kill();
    World.Run(0.5f);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Its<Character>().Condition(), CharacterCondition::Dead);
    EXPECT_FALSE(Its<Collider>().IsActive());

    Its<Health>().Revive();
    EXPECT_TRUE(Its<Collider>().IsActive());
    // After Revive one point of damage is enough to kill, which is the second death counted below.
    EXPECT_TRUE(Its<Health>().TakeDamage(1.0f));
    EXPECT_EQ(deaths, 2);
}

TEST_F(CharacterTest, ABrainFollowsItsGraphAndRestsWhenOff) {
    Node& hunter = Spawn({5.0f, 0.0f}, [](Node& node) {
        auto& brain = node.Add<AIBrain>();
        auto& wait = brain.AddState("Wait");
        auto& chase = brain.AddState("Chase");
        auto& detect = node.Add<AIDecisionDetectPlayer>();
        // One decision drives both edges: finding a player leads from Wait to Chase, and losing it
        // leads back.
        wait.When(detect, chase);
        chase.Do(node.Add<CountingAction>()).Unless(detect, wait);
    });
    auto& brain = hunter.Get<AIBrain>();
    const auto& action = hunter.Get<CountingAction>();
    World.Run(0.5f);
    EXPECT_EQ(action.Steps, 0);

    // Until now the character was missing from the registry, so the hunter had nothing to detect.
    Players::Instance().Add(Its<Character>());
    World.Run(0.95f);
    EXPECT_EQ(brain.Target.Get(), Actor);
    // Four steps in 57 frames: the brain acts at intervals and not on each frame.
    EXPECT_EQ(action.Steps, 4);

    // The target dies while the brain is off. A running brain would lose it and leave Chase, so
    // zero exits show that transitions rest too.
    brain.BrainActive = false;
    Its<Health>().Kill();
    World.Run(1.0f);
    EXPECT_EQ(action.Steps, 4);
    EXPECT_EQ(action.Exits, 0);

    // Pooling puts the brain back in its first state, and the action it was in still hears of its
    // exit.
    hunter.SetActive(false);
    hunter.SetActive(true);
    World.Step();
    EXPECT_EQ(action.Exits, 1);
    EXPECT_EQ(brain.CurrentState()->Name, "Wait");
}

} // namespace
} // namespace Engine
