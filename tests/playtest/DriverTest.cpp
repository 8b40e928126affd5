/*
 * Runs small scripts against widgets built for the purpose, to check that a step does what a
 * player's finger could and fails where it could not. The fixture puts a page on top of the game's
 * canvas, and its buttons note their clicks in one shared list. Comparing that whole list shows
 * unwanted clicks as well as missing ones.
 */
#include "engine/render/Screen.h"
#include "engine/storage/UserFile.h"
#include "engine/ui/Ui.h"
#include "game/TestGame.h"
#include "playtest/Script.h"

namespace Playtest {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A screen of its own on top of the game's, on a display whose pixels are not canvas units.
class Playing : public testing::Test {
protected:
    // The label is "Press " and the name, so a script can look for the text and tap the name. A
    // click is noted as parent/name, which tells buttons of the same name apart.
    Button& AddButton(Node& parent, const std::string& name) {
        Button& button = Ui::Button(parent, name, {});
        button.Label->SetText("Press " + name);
        // The parent is held by reference and its name is read at the click, so it must live as
        // long as the button can be pressed.
        button.OnClick.Connect(button, [this, &parent, name] { Clicks.push_back(parent.Name() + '/' + name); });
        return button;
    }

    void Play(std::string_view script) { RunScript(Game, "play.txt", script); }

    // Has to stay above Page, which is built on the canvas of the running game. Members are made
    // in the order in which they are declared.
    MyScript::TestGame Game{{.ScreenSize = {1920, 1080}}};
    Widget& Page = Ui::Panel(Ui::Layer(Canvas::Root(), "Top"), "Page", {.Width = 600});
    std::vector<std::string> Clicks;
};

TEST_F(Playing, DragsAListToReachARowWithoutTouchingAnother) {
    ScrollList& list = Ui::List(Page, "Rows", {.Height = 300});
    for (int row = 0; row < 30; ++row) AddButton(Ui::Column(list, fmt::format("Row{}", row)), "Pick");

    // Row29 lies far below the 300 units that the list shows, and Row14 is back up from there. The
    // last step names a row and not its button, yet the tap lands on Pick.
    Play("expect \"Press Pick\"\ntap Row29/Pick\ntap Row14/Pick\ntap Rows/Row0");
    EXPECT_THAT(Clicks, ElementsAre("Row29/Pick", "Row14/Pick", "Row0/Pick"));
}

TEST_F(Playing, FailsWithTheLineOfWhatAPlayerCouldNotDo) {
    // One button is hidden, two lie under the backdrop added next, and two in front share a name.
    // Twin exists both behind and in front, and only the one in front can be tapped.
    AddButton(Page, "Gone").SetShown(false);
    AddButton(Page, "Under");
    AddButton(Page, "Twin");
    Widget& front = Ui::Column(Ui::Backdrop(Canvas::Root(), "Dim"), "Front");
    AddButton(front, "Twin");
    AddButton(front, "Pair");
    AddButton(front, "Pair");
    Game.Run(0.5f);

    const struct {
        std::string step, problem;
    } cases[] = {
        {"tap Nobody", "there is no widget named Nobody"},
        {"tap Gone", "Gone is hidden"},
        {"tap Under", "Under is covered by"},
        {"tap Pair", "2 widgets are named Pair"},
        {"expect \"Press Gone\"", "no visible text contains it"},
        {"expect-no \"Press Pair\"", "a visible text contains it"},
        {"type hello", "no field is taking text"},
        {"wait soon", "\"soon\" is not a number"},
        {"jump", "there is no such step"},
    };
    for (const auto& refused : cases) {
        EXPECT_THAT([&] { Play("# A comment\n\n" + refused.step + "\ntap Twin"); },
                    ThrowsMessage<Failure>(HasSubstr("play.txt:3: " + refused.step + ": " + refused.problem)));
    }
    Play("tap Twin");
    EXPECT_THAT(Clicks, ElementsAre("Front/Twin"));
}

TEST_F(Playing, TypesDragsAndHolds) {
    InputField& field = Ui::InputField(Page, "Field");
    Slider& slider = Ui::Slider(Page, "Level");
    double heldFor = 0.0;
    Button& button = AddButton(Page, "Held");
    // Takes the time away at the press and adds it at the release, which leaves the length of the
    // hold.
    button.OnPointerDown.Connect(button, [&] { heldFor -= Time::RealNow(); });
    button.OnPointerUp.Connect(button, [&] { heldFor += Time::RealNow(); });

    // The backspace takes away the exclamation mark again, and the drag to the right ends at the
    // slider's top value.
    Play("tap Field\ntype Đức Anh!\nkey backspace 0\ndrag Level 400 0\nhold Held 1.5");
    EXPECT_EQ(field.Value(), "Đức Anh");
    EXPECT_EQ(slider.Value(), 1.0f);
    EXPECT_NEAR(heldFor, 1.5, 0.02);
}

TEST_F(Playing, DrawsAtTheSizeThatTheGameWasTold) {
    Ui::Layer(Canvas::Root(), "Cover").Skin.Fill = Color::Hex(0x00ff00);
    for (const Vec2i size : {Vec2i{640, 360}, Vec2i{800, 600}}) {
        Game.Resize(size);
        Game.Step();
        // A pixel near the far corner is green only if the picture was drawn at the full new size.
        // The two sizes also differ in shape.
        EXPECT_EQ(Game.Draw().PixelAt(size - Vec2i{5, 5}).ToHex(), "00ff00");
    }
    Game.Screenshot(Game.DataFolder() / "shots/cover.png");
    // Only the opening bytes are compared, enough to tell a PNG.
    EXPECT_THAT(ReadFile(Game.DataFolder() / "shots/cover.png"), testing::Optional(testing::StartsWith("\x89PNG")));
}

} // namespace
} // namespace Playtest
