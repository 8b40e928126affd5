/*
 * Draws small overlays on an offscreen TestScreen and judges them by single pixels, read back as
 * hex text, and by the number of draw calls. Painter and Pixel share one grid, so a corner in a
 * draw can be held directly against a coordinate in a check. The Font and Art tests open no
 * window: they only ask for metrics.
 */
#include <SDL_hints.h>
#include <gmock/gmock.h>

#include "engine/render/Art.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Font.h"
#include "engine/render/TestScreen.h"
#include "engine/storage/Assets.h"

namespace Engine {
namespace {

const Sprite Knight("heroes/Knight");
constexpr Color Red = Color::Hex(0xff0000);
constexpr Color Blue = Color::Hex(0x0000ff);

TEST(Painter, GlowAddsItsLightWithOrWithoutTheSharedBlendMode) {
    for (const char* renderer : {"opengl", "software"}) {
        // Read when the renderer is created, so it has to be set before TestScreen; the reset
        // keeps the choice out of later tests.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderer);
        TestScreen test;
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        test.Draw([](Painter& painter) {
            painter.Fill({{0, 0}, {240, 120}}, Red);
            painter.RoundedRect({{0, 0}, {60, 60}}, 10, {.Fill = Blue, .Blend = Blend::Additive});
            painter.Disc({150, 30}, 30, Blue);
        });
        EXPECT_EQ(test.Pixel(30, 25), "ff00ff") << renderer;
        EXPECT_EQ(test.Pixel(150, 25), "0000ff") << renderer;
        // Inside the disc's 60 by 60 box but 39.6 pixels from its centre, beyond the radius of 30,
        // so the red below must remain.
        EXPECT_EQ(test.Pixel(122, 2), "ff0000") << renderer;
    }
}

TEST(Painter, NestedClipsCutShapesWithoutADrawCall) {
    TestScreen test;
    test.Draw([](Painter& painter) {
        const Painter::Clip outer(painter, {{20, 20}, {100, 100}});
        {
            // Nested clips intersect: 20..100 squared with 60..200 by 0..60 leaves x 60 to 99 and
            // y 20 to 59, the far edges being exclusive. The outer clip rules alone again after
            // this scope, so the blue fill starts at x 20.
            const Painter::Clip inner(painter, {{60, 0}, {200, 60}});
            painter.Disc({80, 40}, 200, Red);
        }
        painter.Fill({{0, 80}, {240, 120}}, Blue);
    });

    const struct {
        int x, y;
        const char* color;
    } cases[] = {{60, 20, "ff0000"}, {99, 59, "ff0000"}, {59, 30, "000000"}, {100, 30, "000000"}, {70, 19, "000000"},
                 {70, 60, "000000"}, {20, 99, "0000ff"}, {19, 90, "000000"}, {50, 100, "000000"}};
    for (const auto& [x, y, color] : cases) EXPECT_EQ(test.Pixel(x, y), color) << x << ", " << y;
    EXPECT_EQ(test.Screen.DrawCalls(), 1);
}

TEST(Painter, WhatWasDrawnSurvivesTheAtlasFillingUp) {
    TestScreen test;
    test.Draw([](Painter& painter) {
        painter.Image(Knight, Rect{{0, 0}, {64, 64}}, {.Flash = Red});
        // Keeps the huge letters off pixel (32, 44), so that it still shows the knight.
        const Painter::Clip corner(painter, {{200, 100}, {240, 120}});
        for (char32_t letter = U'A'; letter <= U'Z'; ++letter) painter.Glyph(letter, {0, 0}, 500, Blue);
    });
    EXPECT_GT(test.Screen.DrawCalls(), 1);
    EXPECT_EQ(test.Pixel(32, 44), "ff0000");

    test.Draw([](Painter& painter) { painter.Image(Knight, Rect{{0, 0}, {64, 64}}, {.Flash = Blue}); });
    EXPECT_EQ(test.Screen.DrawCalls(), 1);
    EXPECT_EQ(test.Pixel(32, 44), "0000ff");
}

TEST(Font, HasVietnameseAndKernsPairs) {
    for (const char32_t letter : std::u32string_view(U"ẳẫđệỡựỹẨĐỰ")) EXPECT_TRUE(Font::HasGlyph(letter));
    EXPECT_FALSE(Font::HasGlyph(U'漢'));
    EXPECT_EQ(Font::Advance(U'漢'), Font::Advance(U'?'));
    EXPECT_LT(Font::Width("AV"), Font::Advance(U'A') + Font::Advance(U'V') - 0.01f);
}

TEST(Art, KnowsSizesWithoutAWindow) {
    EXPECT_EQ(Art::SizeOf(Sprite("props/GateFront")), (Vec2{1.0f, 1.5f}));
    EXPECT_EQ(Art::SizeOf({}), Vec2{});
}

TEST(Art, MeasuresEveryDrawingAsItsRasterisationDoes) {
    for (const std::string& path : Assets::List("art", ".svg")) {
        // Strips "art/" and ".svg", four characters each: "art/heroes/Knight.svg" has 21, which
        // leaves the 13 of "heroes/Knight".
        const Sprite sprite(std::string_view(path).substr(4, path.size() - 8));
        EXPECT_EQ(Art::BoxOf(sprite), Art::Rasterise(sprite, 0).Size.ToVec2()) << path;
    }
}

} // namespace
} // namespace Engine
