#include "engine/ui/TestCanvas.h"

namespace Engine {
namespace {

TEST(Layout, AColumnFitsItsShownChildrenThroughPlainNodes) {
    TestCanvas ui;
    auto& column = Ui::Column(ui.Screen, "Column", {.Anchor = Anchor::TopLeft, .Padding = {10, 20}, .Gap = 5});
    Ui::Stack(column, "Wide", {.Width = 100, .Height = 30});
    Ui::Stack(column, "Hidden", {.Width = 500, .Height = 500}).SetShown(false);
    Ui::Stack(column, "Badge", {.Anchor = Anchor::TopRight, .Width = 400, .Height = 400});
    auto& narrow = Ui::Stack(column.GetNode().AddChild("Plain"), "Narrow", {.Width = 40, .Height = 10});
    auto& stretched = Ui::Stack(column, "Stretched", {.Height = 10});
    ui.Step();

    EXPECT_THAT(&column, IsAt(0, 0, 120, 100));
    EXPECT_THAT(&narrow, IsAt(40, 55, 40, 10));
    EXPECT_THAT(&stretched, IsAt(10, 70, 100, 10));
}

TEST(Layout, GrowersShareWhatIsLeftWithinTheirLimits) {
    TestCanvas ui;
    auto& row = Ui::Row(ui.Screen, "Row", {.Anchor = Anchor::TopLeft, .Width = 700, .Height = 10, .Gap = 0});
    Ui::Stack(row, "Fixed", {.Width = 100});
    auto& capped = Ui::Stack(row, "Capped", {.MaxWidth = 50, .Grow = 1});
    auto& floored = Ui::Stack(row, "Floored", {.MinWidth = 250, .Grow = 1});
    auto& single = Ui::Stack(row, "Single", {.Grow = 1});
    auto& twice = Ui::Stack(row, "Twice", {.Grow = 2});
    ui.Step();

    EXPECT_THAT(&capped, IsAt(100, 0, 50, 10));
    EXPECT_THAT(&floored, IsAt(150, 0, 250, 10));
    EXPECT_THAT(&single, IsAt(400, 0, 100, 10));
    EXPECT_THAT(&twice, IsAt(500, 0, 200, 10));
}

TEST(Layout, AGridTakesAsManyColumnsAsFit) {
    TestCanvas ui;
    auto& grid = Ui::Grid(ui.Screen, "Grid", {.Anchor = Anchor::TopLeft, .Width = 200, .Gap = 10});
    Widget* last = nullptr;
    for (int i = 0; i < 5; ++i) last = &Ui::Stack(grid, "Cell", {.Width = 60, .Height = 40});
    ui.Step();
    EXPECT_THAT(&grid, IsAt(0, 0, 200, 90));
    EXPECT_THAT(last, IsAt(70, 50, 60, 40));

    grid.Layout.Columns = 2;
    ui.Step();
    EXPECT_THAT(last, IsAt(17.5f, 100, 60, 40));
}

TEST(Layout, AScaledCornerStaysInItsCornerOnEveryScreen) {
    TestCanvas ui;
    auto& corner = Ui::Stack(ui.Screen, "Corner",
                             {.Anchor = Anchor::BottomRight, .Offset = {-10, -10}, .Width = 50, .Height = 50});
    corner.GetNode().SetLocalScale(2.0f);

    const std::pair<Vec2i, Vec2> screens[] = {{{1024, 768}, {1280, 960}}, {{2400, 1080}, {1600, 720}}};
    for (const auto& [pixels, units] : screens) {
        ui.Next.ScreenSize = pixels;
        ui.Step();
        EXPECT_THAT(&corner, IsAt(units.X - 110, units.Y - 110, 100, 100));
    }
}

TEST(Layout, AWidgetThatStaysInsideShrinksToFitThenMovesInAndKeepsWhatItWasGiven) {
    TestCanvas ui;
    auto& panel = Ui::Stack(ui.Screen, "Panel", {.Anchor = Anchor::BottomLeft, .Width = 560, .Height = 600});
    panel.StaysInside = true;

    const struct {
        Vec2i Pixels;
        float Scale;
        Vec2 Offset;
        Rect Shown;
    } cases[] = {
        {{1024, 768}, 2.0f, {-300, 100}, {{0, 0}, {896, 960}}},
        {{2560, 1080}, 2.0f, {-300, 100}, {{0, 0}, {672, 720}}},
        {{2560, 1080}, 1.0f, {5000, -5000}, {{1706.67f - 560, 0}, {1706.67f, 600}}},
        {{1280, 720}, 0.5f, {100, -50}, {{100, 370}, {380, 670}}},
    };
    for (const auto& [pixels, scale, offset, shown] : cases) {
        ui.Next.ScreenSize = pixels;
        panel.Layout.Offset = offset;
        panel.GetNode().SetLocalScale(scale);
        ui.Step();
        EXPECT_THAT(&panel, IsAt(shown.Min.X, shown.Min.Y, shown.Width(), shown.Height()))
            << pixels.X << " by " << pixels.Y;
        EXPECT_EQ(panel.Layout.Offset, offset);
        EXPECT_EQ(panel.GetNode().LocalScale().X, scale);

        // A drag that starts from where it shows.
        panel.Layout.Offset = panel.OffsetInside(offset);
        ui.Step();
        EXPECT_THAT(&panel, IsAt(shown.Min.X, shown.Min.Y, shown.Width(), shown.Height()));
    }
}

TEST(Layout, AWindowStaysOnScreenAndItsListGivesWay) {
    TestCanvas ui;
    const auto window = Ui::Window(ui.Screen, "Window", "");
    auto& list = Ui::List(window.Body, "List");
    auto& button = Ui::Button(window.Body, "Button", "");
    Ui::Strip(list, "Row");
    ui.Run(0.5f);
    EXPECT_FALSE(list.CanScroll());

    for (int i = 0; i < 40; ++i) Ui::Strip(list, "Row");
    ui.Step();
    EXPECT_TRUE(list.CanScroll());
    EXPECT_EQ(button.Size().Y, Theme::TouchSize);
    EXPECT_LT(button.Bounds().Max.Y, window.Frame.Bounds().Max.Y);
    EXPECT_LT(window.Frame.Bounds().Max.Y, 720.0f);
}

TEST(Layout, ATextWrapsThenShrinksThenSaysItIsCutOff) {
    TestCanvas ui;
    auto& text = Ui::Value(ui.Screen, "Text", "Chạm để tiếp tục", Theme::Body, {.Anchor = Anchor::TopLeft});
    ui.Step();
    const Vec2 natural = text.Size();

    const struct {
        Vec2 share;
        float lines;
        bool isCutOff;
    } cases[] = {{{0.8f, 0}, 2, false}, {{0.8f, 1}, 1, false}, {{0.4f, 1}, 1, true}};
    for (const auto& [share, lines, isCutOff] : cases) {
        text.Layout.Width = natural.X * share.X;
        text.Layout.Height = natural.Y * share.Y;
        ui.Step();
        EXPECT_FLOAT_EQ(text.Size().Y, natural.Y * lines);
        EXPECT_EQ(text.IsCutOff(), isCutOff);
    }
}

} // namespace
} // namespace Engine
