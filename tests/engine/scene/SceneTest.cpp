/*
 * Drives a scene step by step and checks the order and the number of callbacks that components,
 * events, signals, routines, pooled nodes, timers and tweens receive. Probes write their hooks
 * into the fixture's diary, which a test compares as a whole, so an extra call fails it as surely
 * as a missing one. Time moves only when a test steps or runs the scene, while Time's scale stops
 * or resumes the scaled clock.
 */
#include <gmock/gmock.h>

#include "engine/TestScene.h"
#include "engine/scene/Timer.h"
#include "engine/scene/Tween.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

struct Ping : Event<Ping> {
    int Depth;
};

/// Writes down its hooks, and runs what the test gives it on a ping.
class Probe final : public Component {
public:
    Probe(Diary& diary, std::string name) : _diary(diary), _name(std::move(name)) {}

    std::function<void(const Ping&)> OnPing;

private:
    void Note(std::string_view hook) { _diary.push_back(fmt::format("{} {}", _name, hook)); }

    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void OnEnable() override {
        Note("enable");
        Listen(&Probe::Hear);
        // The second call must change nothing: the bus test expects one line for each ping, not
        // two. Nothing here stops listening by hand, as being disabled ends it.
        Listen(&Probe::Hear);
    }

    void Hear(const Ping& ping) {
        Note(fmt::format("ping {}", ping.Depth));
        if (OnPing) OnPing(ping);
    }

    Diary& _diary;
    std::string _name;
};

class SceneTest : public testing::Test {
protected:
    Probe& AddProbe(const std::string& name) {
        Probe& probe = scene.Root().AddChild(name).Add<Probe>(diary, name);
        // Drops the new probe's own create and enable lines, along with all that was noted before.
        diary.clear();
        return probe;
    }

    // Declared before the scene and so destroyed after it, since probes keep a reference to it and
    // may write while the scene is torn down.
    Diary diary;
    TestScene scene;
};

TEST_F(SceneTest, ATemplateIsCreatedWholeBeforeAnyOfItIsEnabled) {
    Node& built = scene.Root().Build("Template", [&](Node& node) {
        node.Add<Probe>(diary, "a");
        node.AddChild("Child").Add<Probe>(diary, "b");
        Node& hidden = node.AddChild("Hidden");
        hidden.Add<Probe>(diary, "c");
        // Switched off while still being built, so it is created but never enabled, and later
        // destroyed without a disable.
        hidden.SetActive(false);
    });
    EXPECT_THAT(std::exchange(diary, {}), ElementsAre("a create", "b create", "c create", "a enable", "b enable"));

    scene.Step();
    EXPECT_THAT(std::exchange(diary, {}),
                ElementsAre("a start", "b start", "a fixed", "b fixed", "a update", "b update"));

    const Ref<Probe> probe = built.Find<Probe>();
    // At scale 0 the next step runs Update but no FixedUpdate.
    Time::SetScale(0.0f);
    // Only marks the node: the reference stays valid and both probes get one more update, until
    // the step tears the tree down, last child first and parents after their children.
    built.Destroy();
    EXPECT_TRUE(probe);
    scene.Step();
    EXPECT_THAT(diary,
                ElementsAre("a update", "b update", "c destroy", "b disable", "b destroy", "a disable", "a destroy"));

    AddProbe("takes the freed slots");
    // The old reference must not take the new probe for the one it was made for.
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->IsActive(), std::logic_error);
}

TEST_F(SceneTest, TheBusCallsTheNewestFirstAndSurvivesChangesMidDelivery) {
    AddProbe("a");
    Probe& leaver = AddProbe("b");
    Probe& joiner = AddProbe("c");
    joiner.SetEnabled(false);
    AddProbe("d").OnPing = [&](const Ping& ping) {
        // The nested ping reaches this probe too, and would trigger another without end.
        if (ping.Depth > 0) return;
        Ping::Trigger(1);
        leaver.SetEnabled(false);
        joiner.SetEnabled(true);
    };

    // "d" is the newest and hears 0 first. Its nested ping 1 runs to the end, through "d", "b" and
    // "a", before the outer one goes on. By then "b" has left and is skipped, "c" joined too late
    // to be called, and "a" alone still hears 0.
    Ping::Trigger(0);
    EXPECT_THAT(diary,
                ElementsAre("d ping 0", "d ping 1", "b ping 1", "a ping 1", "b disable", "c enable", "a ping 0"));
}

TEST_F(SceneTest, ASignalCallsEveryoneWhoListenedWhenItBegan) {
    Probe& first = AddProbe("first");
    Probe& second = AddProbe("second");
    Signal<int> signal;
    std::vector<int> heard;
    // Unlike the bus, a signal still calls whoever is disconnected during delivery, so `second`
    // hears 1 but not 2. The listener whose owner has died hears neither.
    signal.Connect(first, [&] { signal.Disconnect(second); });
    signal.Connect(second, [&](int value) { heard.push_back(value); });
    {
        const Object gone;
        signal.Connect(gone, [&] { heard.push_back(-1); });
    }

    signal.Emit(1);
    signal.Emit(2);
    EXPECT_THAT(heard, ElementsAre(1));
}

Routine Nap(int* naps) {
    co_await WaitSeconds(0.5f);
    ++*naps;
}

Routine NapForEver(int* naps) {
    for (;;) co_await Nap(naps);
}

// Takes pointers because a routine runs on after the call that started it: what they point to has
// to last as long as the scene is stepped.
Routine WaitInTurn(Diary* steps, const bool* isGo, RoutineHandle other) {
    steps->push_back("began");
    co_await EndOfFrame();
    steps->push_back("frame end");
    co_await WaitRealSeconds(1.0f);
    steps->push_back("real second");
    co_await WaitUntil([&] { return *isGo; });
    steps->push_back("go");
    co_await other;
    steps->push_back("other ended");
}

TEST_F(SceneTest, RoutinesWaitOnTheirOwnClocksAndEndWithTheirOwner) {
    Probe& sleeper = AddProbe("sleeper");
    int naps = 0;
    bool isGo = false;
    Diary steps;
    const RoutineHandle napping = sleeper.StartRoutine(NapForEver(&naps));
    AddProbe("waiter").StartRoutine(WaitInTurn(&steps, &isGo, napping));
    EXPECT_THAT(steps, ElementsAre("began"));

    Time::SetScale(0.0f);
    // The frame's end and the real second pass although scaled time stands still; the naps, which
    // wait in scaled time, do not move.
    scene.Run(1.1f);
    EXPECT_THAT(steps, ElementsAre("began", "frame end", "real second"));
    EXPECT_EQ(naps, 0);

    Time::SetScale(1.0f);
    isGo = true;
    scene.Run(1.0f);
    EXPECT_EQ(naps, 2);
    EXPECT_EQ(steps.back(), "go");

    // Ends the endless routine with its owner, which also releases the waiter that awaits its
    // handle.
    sleeper.GetNode().Destroy();
    scene.Run(1.0f);
    EXPECT_EQ(naps, 2);
    EXPECT_EQ(steps.back(), "other ended");
}

Routine PoolOwnNode(Node* node, int* progress) {
    co_await NextFrame();
    Pool::Despawn(*node);
    // Still runs, as despawning its own node does not cut the routine off here; it ends at the
    // next wait, so progress stops at 1.
    ++*progress;
    co_await NextFrame();
    ++*progress;
}

TEST_F(SceneTest, NothingOfOneSpawnReachesTheNext) {
    const Prefab<Probe> prefab("Pooled", [&](Node& node) { node.Add<Probe>(diary, "pooled"); });
    Probe& probe = Pool::Spawn(prefab, Vec2{1, 2});
    int progress = 0;
    probe.StartRoutine(PoolOwnNode(&probe.GetNode(), &progress));
    // Still pending when the node is shelved and spawned again. It belongs to the first spawn and
    // must not take the second away half a second later.
    Pool::Despawn(probe.GetNode(), 0.5f);
    scene.Step();
    Pool::Despawn(probe);

    EXPECT_EQ(&Pool::Spawn(prefab, Vec2{3, 4}), &probe);
    EXPECT_NE(&Pool::Spawn(prefab, Vec2{}), &probe) << "despawning twice shelved it twice";
    scene.Run(1.0f);
    EXPECT_TRUE(probe.IsActive());
    EXPECT_EQ(probe.GetNode().Position(), (Vec2{3, 4}));
    EXPECT_EQ(progress, 1);
}

TEST_F(SceneTest, TimersAndTweensCompleteOnceOrNotAtAll) {
    Node& node = scene.Root().AddChild("Mover");
    Node& doomed = scene.Root().AddChild("Doomed");
    const auto note = [&](const char* what) { return [this, what] { diary.emplace_back(what); }; };
    const Timer timer = Timer::Start(node, 1.0f, note("timer"));
    Timer::Start(doomed, 1.0f, note("orphan"));
    Tween move = Tween::Move(node, {4, 0}, 2.0f).OnComplete(note("move"));
    doomed.Destroy();

    scene.Run(0.5f);
    EXPECT_NEAR(timer.Remaining(), 0.5f, 1e-4f);
    // A quarter of the 2 seconds takes it a quarter of the way to 4.
    EXPECT_NEAR(node.Position().X, 1.0f, 1e-4f);
    scene.Run(0.5f);
    // Jumps to the target and completes at once; the second call must not complete it again.
    move.Finish();
    move.Finish();
    EXPECT_EQ(node.Position(), (Vec2{4, 0}));

    Timer::Start(node, 0.1f, note("cancelled"));
    Timer::CancelAll();
    scene.Run(2.0f);
    EXPECT_THAT(diary, ElementsAre("timer", "move"));
}

TEST_F(SceneTest, ALongFrameIsCappedAndAnEasedScaleArrives) {
    scene.Next.Elapsed = 30.0f;
    scene.Step();
    EXPECT_NEAR(Time::Now(), Time::LongestFrame, 1e-6);
    EXPECT_EQ(Time::RealNow(), 30.0);

    Time::SetScale(0.0f);
    // Has to run on unscaled time: starting from scale 0, scaled time would never move it.
    Time::EaseScale(1.0f, 1.0f);
    scene.Step();
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    scene.Step(70);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(SceneTest, WorldTransformsFollowATurnedAndMirroredParent) {
    Node& parent = scene.Root().AddChild("Parent", {10, 0});
    Node& child = parent.AddChild("Child", {1, 0});
    EXPECT_EQ(child.Position(), (Vec2{11, 0}));

    parent.SetLocalRotation(90.0f);
    parent.SetLocalScale({-2, 2});
    // The child's (1, 0) is scaled to (-2, 0), turned by 90 degrees to (0, -2) and then moved by
    // the parent's (10, 0).
    EXPECT_LT(Distance(child.Position(), {10, -2}), 1e-5f);

    child.SetPosition({3, 4});
    child.SetUp({1, 1});
    EXPECT_LT(Distance(child.Position(), {3, 4}), 1e-5f);
    EXPECT_NEAR(child.Up().Angle(), 45.0f, 1e-3f);
}

} // namespace
} // namespace Engine
