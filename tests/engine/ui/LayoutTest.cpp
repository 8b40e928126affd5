/*
 * Checks where widgets end up after a frame of layout, in canvas units with y running down. Each
 * test builds widgets, calls `Step` to have them laid out, and compares their bounds with numbers
 * worked out by hand. The tests go from columns, rows and grids to scaled widgets, then to panels
 * that stay on the screen and clear of each other, and end with lists and texts that run out of
 * room. Changes to a layout show only after the next `Step`.
 */
#include "engine/ui/TestCanvas.h"

namespace Engine {
namespace {

// The widest child that counts is 100, and with 10 of padding on both sides the column is 120
// wide. Its height is 20 + 30 + 5 + 10 + 5 + 10 + 20 = 100. The hidden child and the anchored
// badge add neither size nor gap.
TEST(Layout, AColumnFitsItsShownChildrenThroughPlainNodes) {
    TestCanvas ui;
    auto& column = Ui::Column(ui.Screen, "Column", {.Anchor = Anchor::TopLeft, .Padding = {10, 20}, .Gap = 5});
    Ui::Stack(column, "Wide", {.Width = 100, .Height = 30});
    Ui::Stack(column, "Hidden", {.Width = 500, .Height = 500}).SetShown(false);
    Ui::Stack(column, "Badge", {.Anchor = Anchor::TopRight, .Width = 400, .Height = 400});
    // A node without a widget is looked through: its child takes its turn as if it were the
    // column's own, centred at (120 - 40) / 2 = 40.
    auto& narrow = Ui::Stack(column.GetNode().AddChild("Plain"), "Narrow", {.Width = 40, .Height = 10});
    // Without a width of its own it gets the full inner width of 100.
    auto& stretched = Ui::Stack(column, "Stretched", {.Height = 10});
    ui.Step();

    EXPECT_THAT(&column, IsAt(0, 0, 120, 100));
    EXPECT_THAT(&narrow, IsAt(40, 55, 40, 10));
    EXPECT_THAT(&stretched, IsAt(10, 70, 100, 10));
}

// 600 is left after the fixed child, 120 for each of the five shares. That is too much for one
// child and too little for another, so they take their limits of 50 and 250, and the other 300 is
// shared out again as 100 and 200.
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
    // Three cells and two gaps need 3 * 60 + 2 * 10 = 200, so a width that is met exactly still
    // counts as fitting.
    auto& grid = Ui::Grid(ui.Screen, "Grid", {.Anchor = Anchor::TopLeft, .Width = 200, .Gap = 10});
    Widget* last = nullptr;
    for (int i = 0; i < 5; ++i) last = &Ui::Stack(grid, "Cell", {.Width = 60, .Height = 40});
    ui.Step();
    EXPECT_THAT(&grid, IsAt(0, 0, 200, 90));
    // The fifth cell is the second in the second row: 60 + 10 across, 40 + 10 down.
    EXPECT_THAT(last, IsAt(70, 50, 60, 40));

    grid.Layout.Columns = 2;
    ui.Step();
    // Two columns are (200 - 10) / 2 = 95 wide each. The fifth cell now opens the third row,
    // centred in its column at (95 - 60) / 2 = 17.5.
    EXPECT_THAT(last, IsAt(17.5f, 100, 60, 40));
}

TEST(Layout, AScaledCornerStaysInItsCornerOnEveryScreen) {
    TestCanvas ui;
    auto& corner = Ui::Stack(ui.Screen, "Corner",
                             {.Anchor = Anchor::BottomRight, .Offset = {-10, -10}, .Width = 50, .Height = 50});
    // The scale grows the widget away from its anchored corner and leaves the offset as it is: 50
    // * 2 + 10 = 110 from the right and lower edges.
    corner.GetNode().SetLocalScale(2.0f);

    // Pixels, then canvas units. The smaller of width / 1280 and height / 720 is the scale, so
    // 1024 by 768 gives 0.8 and 1280 by 960 units; no screen has fewer units than 1280 by 720.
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

    // In the first case the panel would be 1120 by 1200 on a canvas 960 high. It shrinks to a
    // scale of 1.6, which is 896 by 960, and only then moves in from the left. The third fits and
    // only moves, to the upper right corner. The last is inside already and shows just as given.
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
        // Fitting changes what is shown and not what was set, so each frame starts again from the
        // given offset and scale.
        EXPECT_EQ(panel.Layout.Offset, offset);
        EXPECT_EQ(panel.GetNode().LocalScale().X, scale);

        // A drag that starts from where it shows.
        panel.Layout.Offset = panel.OffsetInside(offset);
        // `OffsetInside` turns the given offset into the one that matches the shown place, so
        // setting it must not make the panel jump.
        ui.Step();
        EXPECT_THAT(&panel, IsAt(shown.Min.X, shown.Min.Y, shown.Width(), shown.Height()));
    }
}

/// A panel of two that keep clear of each other, as it is given and as it should show.
struct ClearPanel {
    // The member has the name of its type, so the type needs `enum` in front to be told apart.
    enum Anchor Anchor;
    Vec2 Size;
    float Scale;
    Vec2 Offset;
    // In canvas units, as the upper left and lower right corners. Left empty where the caller
    // checks the place itself.
    Rect Shown;
};

// Only builds the panel and lets it stay inside; the caller pairs it with another through
// `KeepClearOf`. `Shown` is not used here.
Widget& AddClearPanel(TestCanvas& ui, std::string_view name, const ClearPanel& given) {
    auto& panel = Ui::Stack(ui.Screen, name, {.Anchor = given.Anchor, .Width = given.Size.X, .Height = given.Size.Y});
    panel.StaysInside = true;
    panel.Layout.Offset = given.Offset;
    panel.GetNode().SetLocalScale(given.Scale);
    return panel;
}

TEST(Layout, TwoWidgetsThatKeepClearGoSideBySideKeepingAsMuchOfTheirSizeAsTheyCan) {
    // Panels keep 8 units between them. When both are enlarged they first fit the screen, at 896
    // and 888.9 wide, and then shrink by the same factor, 1272 / 1784.9, to 638.5 and 633.5. When
    // only one is enlarged it gets what the other leaves, 1280 - 8 - 500 = 772. In the last case
    // they lie 208 too close, so each moves 104.
    const struct {
        std::string_view Case;
        Vec2i Pixels;
        ClearPanel First;
        ClearPanel Second;
    } cases[] = {
        {"apart already",
         {1280, 720},
         {Anchor::BottomLeft, {560, 600}, 1.0f, {}, {{0, 120}, {560, 720}}},
         {Anchor::BottomRight, {500, 540}, 1.0f, {}, {{780, 180}, {1280, 720}}}},
        {"both large on a narrow screen shrink alike",
         {1024, 768},
         {Anchor::BottomLeft, {560, 600}, 2.0f, {}, {{0, 275.857f}, {638.534f, 960}}},
         {Anchor::BottomRight, {500, 540}, 2.0f, {}, {{646.534f, 275.857f}, {1280, 960}}}},
        {"one at its own size keeps it, and the other gives way",
         {1024, 768},
         {Anchor::BottomLeft, {560, 600}, 2.0f, {}, {{0, 132.857f}, {772, 960}}},
         {Anchor::BottomRight, {500, 540}, 1.0f, {}, {{780, 420}, {1280, 960}}}},
        {"in one corner, the one that reaches less far stays and the other moves across",
         {1280, 720},
         {Anchor::BottomLeft, {560, 600}, 1.0f, {-5000, -5000}, {{508, 0}, {1068, 600}}},
         {Anchor::BottomRight, {500, 540}, 1.0f, {-5000, -5000}, {{0, 0}, {500, 540}}}},
        {"wide ones go one above the other rather than shrink",
         {1280, 720},
         {Anchor::Top, {900, 200}, 1.0f, {}, {{190, 0}, {1090, 200}}},
         {Anchor::Top, {800, 250}, 1.0f, {}, {{240, 208}, {1040, 458}}}},
        {"moving both half the way, as the edge allows",
         {1280, 720},
         {Anchor::TopLeft, {400, 300}, 1.0f, {300, 0}, {{196, 0}, {596, 300}}},
         {Anchor::TopLeft, {400, 300}, 1.0f, {500, 0}, {{604, 0}, {1004, 300}}}},
    };
    for (const auto& [name, pixels, first, second] : cases) {
        TestCanvas ui;
        ui.Next.ScreenSize = pixels;
        Widget& one = AddClearPanel(ui, "First", first);
        Widget& other = AddClearPanel(ui, "Second", second);
        // One call binds both: the other panel moves or shrinks too, without a call of its own.
        one.KeepClearOf(&other);
        ui.Step();
        for (const auto& [panel, given] : {std::pair{&one, first}, {&other, second}}) {
            const Rect& shown = given.Shown;
            EXPECT_THAT(panel, IsAt(shown.Min.X, shown.Min.Y, shown.Width(), shown.Height()))
                << name << ": " << panel->GetNode().Name();
            // As with a single panel, giving way must not alter what was set.
            EXPECT_EQ(panel->Layout.Offset, given.Offset) << name;
            EXPECT_EQ(panel->GetNode().LocalScale().X, given.Scale) << name;
        }
    }
}

TEST(Layout, KeepingClearEndsWhileEitherIsHiddenAndWhenLetGo) {
    TestCanvas ui;
    const ClearPanel corner{Anchor::TopLeft, {400, 300}, 1.0f, {}, {}};
    Widget& one = AddClearPanel(ui, "First", corner);
    Widget& other = AddClearPanel(ui, "Second", corner);
    Widget& third = AddClearPanel(ui, "Third", corner);
    one.KeepClearOf(&other);
    ui.Step();
    EXPECT_THAT(&one, IsAt(0, 0, 400, 300));
    // Going down takes 300 + 8 and going across would take 400 + 8, so the shorter way is taken.
    // The third panel has no partner and stays on top of the first.
    EXPECT_THAT(&other, IsAt(0, 308, 400, 300));
    EXPECT_THAT(&third, IsAt(0, 0, 400, 300));

    one.SetShown(false);
    ui.Step();
    EXPECT_THAT(&other, IsAt(0, 0, 400, 300));

    // A new partner frees the old one.
    one.SetShown(true);
    // The call comes from the third panel this time, and still the first one, which was added
    // earlier, keeps the corner.
    third.KeepClearOf(&one);
    ui.Step();
    EXPECT_THAT(&one, IsAt(0, 0, 400, 300));
    EXPECT_THAT(&other, IsAt(0, 0, 400, 300));
    EXPECT_THAT(&third, IsAt(0, 308, 400, 300));

    // Either side can end the pair: the link was made by the third panel and is let go by the
    // first.
    one.KeepClearOf(nullptr);
    ui.Step();
    EXPECT_THAT(&third, IsAt(0, 0, 400, 300));
}

TEST(Layout, AWindowStaysOnScreenAndItsListGivesWay) {
    TestCanvas ui;
    const auto window = Ui::Window(ui.Screen, "Window", "");
    auto& list = Ui::List(window.Body, "List");
    auto& button = Ui::Button(window.Body, "Button", "");
    Ui::Strip(list, "Row");
    ui.Run(0.5f);
    // A single row fits, so the window has no need to scroll yet.
    EXPECT_FALSE(list.CanScroll());

    for (int i = 0; i < 40; ++i) Ui::Strip(list, "Row");
    ui.Step();
    EXPECT_TRUE(list.CanScroll());
    // The forty new rows must be paid for by the list alone; the button keeps its full height and
    // stays within the frame, and the frame ends above the lower edge of the canvas at 720.
    EXPECT_EQ(button.Size().Y, Theme::TouchSize);
    EXPECT_LT(button.Bounds().Max.Y, window.Frame.Bounds().Max.Y);
    EXPECT_LT(window.Frame.Bounds().Max.Y, 720.0f);
}

TEST(Layout, ATextWrapsThenShrinksThenSaysItIsCutOff) {
    TestCanvas ui;
    auto& text = Ui::Value(ui.Screen, "Text", "Chạm để tiếp tục", Theme::Body, {.Anchor = Anchor::TopLeft});
    ui.Step();
    // The size with no limits set, which is one line; the cases below are shares of it.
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
