/*
 * Checks what the scene's renderers, particles and camera do, mostly through what reaches the
 * screen. Probes append a letter to a shared log when drawn, so that one string shows both which
 * were drawn and in what order. The particle and camera tests need no window: they step a
 * TestScene and ask for counts and coordinates.
 */
#include <gmock/gmock.h>

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TestScreen.h"
#include "engine/render/TileMap.h"
#include "engine/render/WorldText.h"

namespace Engine {
namespace {

const Sprite Knight("heroes/Knight");
const Sprite Glow("effects/Glow");
const Sprite WallCap("tiles/crypt/WallCap");

/// Writes its letter whenever it is drawn.
class Probe final : public Renderer {
public:
    Probe(std::string* log, char letter, int layer = 0, int order = 0)
        : Renderer(layer, order), _log(log), _letter(letter) {}

private:
    Rect Bounds() const override { return WorldBounds(Rect::Around({}, {1, 1})); }
    void Draw(Painter&, const View&) const override { *_log += _letter; }

    std::string* _log;
    char _letter;
};

TEST(World, TwoThousandMixedSpritesAndAHundredLabelsTakeAtMostTenDrawCalls) {
    TestScreen test({1280, 720});
    const Sprite sprites[] = {Knight, Glow, WallCap, Sprite("enemies/Skeleton"), Sprite("props/GateFront")};
    // A fixed seed gives the same scene on every run.
    Random random(1);
    for (int i = 0; i < 2000; ++i) {
        auto& sprite = test.Add<SpriteRenderer>(random.InsideUnitCircle() * 6, random.Pick(sprites), i % 4);
        sprite.GetNode().SetLocalScale(random.Range(0.3f, 2.0f));
        // The steps 4, 3, 7 and 11 share no factor, so every mix of layer, blend, flash and
        // outline comes up within 924 sprites.
        sprite.Blend = i % 3 == 0 ? Blend::Additive : Blend::Normal;
        sprite.Flash = i % 7 == 0 ? 1.0f : 0.0f;
        sprite.Outline = i % 11 == 0 ? Palette::Gold : Palette::Clear;
    }
    for (int i = 0; i < 100; ++i)
        test.Add<WorldText>(random.InsideUnitCircle() * 6, i % 4).Text = std::to_string(i * 37);

    test.Draw();
    EXPECT_LE(test.Screen.DrawCalls(), 10);
    EXPECT_NE(test.PixelOver({}), "000000");
}

TEST(World, SortsByLayerThenOrderThenHeightAndKeepsAGroupTogether) {
    TestScreen test;
    std::string log;
    test.Add<Probe>({0, 5}, &log, 'h', 2);
    test.Add<Probe>({0, 5}, &log, 'g', 1, 1);
    test.Add<Probe>({0, -1}, &log, 'e', 1);
    test.Add<Probe>({0, -1}, &log, 'f', 1);
    test.Add<Probe>({0, 1}, &log, 'b', 1);

    // The group stands at height 0, between 'b' at 1 and 'e' at -1, and takes its members there:
    // the boots at -3 do not fall behind 'f', nor does the hat's order of 9 lift it above 'g'.
    // Order 9 counts only inside the group. The shadow is on layer 0, not the group's 1, so it
    // still comes before 'b'.
    Node& hero = test.Add<SortingGroup>({}, 1).GetNode();
    hero.AddChild("Hat", {0, 3}).Add<Probe>(&log, 'd', 1, 9);
    hero.AddChild("Boots", {0, -3}).Add<Probe>(&log, 'c', 1);
    hero.AddChild("Shadow").Add<Probe>(&log, 'a', 0);

    test.Draw();
    EXPECT_EQ(log, "abcdefgh");
}

TEST(World, DrawsOnlyWhatIsActiveInViewAndOnTheCamerasLayers) {
    TestScreen test;
    test.Camera.Mask = MaskOf(0);
    std::string log;
    test.Add<Probe>({}, &log, 'h').GetNode().SetActive(false);
    test.Add<Probe>({}, &log, 'd').GetNode().Destroy();
    // The view reaches 12 units to each side and a probe half a unit from its middle: at 12.4 it
    // begins at 11.9 and is seen, at 12.6 it begins at 12.1 and is not.
    test.Add<Probe>({12.4f, 0}, &log, 'E');
    test.Add<Probe>({12.6f, 0}, &log, 'o');
    // Scaled by 5 it reaches up to -5.5, past the view's lower edge at -6, though its middle lies
    // outside.
    test.Add<Probe>({0, -8}, &log, 'B').GetNode().SetLocalScale(5);
    // The node's layer, which the camera's mask tests, is not the renderer's layer, which sorts.
    test.Add<Probe>({}, &log, 'm').GetNode().Layer = 3;

    test.Scene.Step();
    test.Draw();
    EXPECT_EQ(log, "EB");
}

TEST(TileMap, KeepsItsTilesAsItGrowsAndJoinsThemWithoutSeams) {
    TestScreen test;
    test.Camera.Background = Palette::White;
    test.Camera.OrthographicSize = 4.3f;
    auto& map = test.Add<TileMap>({0.37f, 0.21f});
    // Counting down makes the map grow towards negative x while it already holds tiles. For those
    // x, `& 3` still gives 0 to 3 where `%` would turn negative.
    for (int x = 12; x >= -12; --x) {
        for (int y = -6; y <= 6; ++y) map.Set({x, y}, {WallCap, static_cast<std::uint8_t>(x & 3), y % 2 == 0});
    }
    EXPECT_EQ(map.At({11, -6}).QuarterTurns, 3);
    EXPECT_FALSE(map.At({40, 0}).Sprite);

    test.Draw();
    // A unit covers about 13.95 pixels here, so tile edges fall between pixels, and a gap would
    // let the white background through.
    for (int i = 0; i < 120; ++i) EXPECT_LT(test.Screen.PixelAt({2 * i, i}).G, 0.2f) << i;
}

TEST(ParticleSystem, StartsAfreshWhenEnabledAndLeavesTheRunsRandomStreamAlone) {
    TestScene scene;
    // A copy of the shared stream: if the particles drew from the original, the two would differ
    // at the end.
    Random untouched = Random::Shared();
    Node& node = scene.Root().AddChild("Effect");
    const auto& system =
        node.Add<ParticleSystem>(ParticleDefinition{.Sprite = Glow, .Burst = 5, .RatePerUnit = 2, .Lifetime = {1}});
    scene.Step();
    node.SetPosition({3, 0});
    scene.Step();
    // The burst of 5, and 2 for each of the 3 units moved.
    EXPECT_EQ(system.Count(), 11u);

    node.SetActive(false);
    node.SetPosition({50, 0});
    node.SetActive(true);
    scene.Step();
    // Only a new burst: the old 11 are gone, and the 47 units moved while inactive emit nothing.
    EXPECT_EQ(system.Count(), 5u);

    scene.Run(1.1f);
    EXPECT_EQ(system.Count(), 0u);
    EXPECT_EQ(Random::Shared().Next(), untouched.Next());
}

TEST(Camera, GlidesAfterItsTargetJumpsAfterATeleportAndSettlesAfterAShake) {
    TestScene scene;
    Node& hero = scene.Root().AddChild("Hero", {5, 5});
    auto& camera = scene.Root().AddChild("Camera").Add<Camera>();
    const auto lookingAt = [&] { return camera.ScreenToWorld({640, 360}); };

    camera.Follow(&hero);
    hero.SetPosition({6, 5});
    scene.Step();
    // Follow put the camera on the hero at once, at x 5; one step then covers about 14% of the new
    // gap of 1.
    EXPECT_NEAR(lookingAt().X, 5.14f, 0.01f);

    hero.SetPosition({60, 0});
    scene.Step();
    // At 60 pixels to a unit, one unit right and up of the middle (640, 360) is (700, 300), as
    // screen y runs downwards.
    EXPECT_LT(Distance(camera.WorldToScreen({61, 1}), {700, 300}), 0.01f);

    camera.Shake({.Strength = 0.5f, .Duration = 0.2f});
    scene.Step();
    EXPECT_GT(Distance(lookingAt(), {60, 0}), 0.01f);
    scene.Run(0.2f);
    EXPECT_LT(Distance(lookingAt(), {60, 0}), 0.001f);
}

} // namespace
} // namespace Engine
