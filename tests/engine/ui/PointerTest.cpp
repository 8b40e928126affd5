/*
 * Plays fingers, wheel and keys into a canvas and checks which widgets answer, and in what order.
 * The fixture's `Note` connects a signal to the `Heard` log, so a test names its signals first,
 * then makes its gestures, and compares the log at the end. Gestures go through `TestCanvas`,
 * which gives each one its own frame. Points are in canvas units, so widgets that are touched by
 * number need a `Step` first to have a place.
 */
#include "engine/ui/TestCanvas.h"

namespace Engine {
namespace {

using Phase = PointerEvent::Phase;
using testing::ElementsAre;

struct Pointers : testing::Test {
    // Shares its name with the namespace. `Ui::` still finds the namespace, since a name before
    // `::` is never looked up as a variable, while `Ui.` means this canvas.
    TestCanvas Ui;
    Object Owner;
    std::vector<std::string> Heard;

    // Takes a signal with whatever arguments and drops them: only the fact and the order of the
    // call are kept.
    template <class... Args>
    void Note(Signal<Args...>& signal, std::string what) {
        signal.Connect(Owner, [this, what] { Heard.push_back(what); });
    }

    // Thirty rows of 100 without gaps in a view of 300: row n begins at n * 100, and the list can
    // scroll to 3000 - 300 = 2700. A row logs its number when clicked.
    ScrollList& AddList() {
        auto& list = Ui::List(Ui.Screen, "List", {.Anchor = Anchor::TopLeft, .Width = 300, .Height = 300, .Gap = 0});
        for (int i = 0; i < 30; ++i) Note(Ui::CardButton(list, "Row", {.Height = 100}).OnClick, std::to_string(i));
        Ui.Step();
        return list;
    }
};

TEST_F(Pointers, AClickBubblesFromTheTopmostWidgetWhilePaused) {
    auto& back = Ui::Backdrop(Ui.Screen, "Back");
    auto& card = Ui::CardButton(Ui.Screen, "Card", {.Anchor = Anchor::Centre, .Width = 400, .Height = 400});
    auto& panel = Ui::Panel(card, "Panel", {.Height = 100});
    auto& button = Ui::Button(card, "Button", "");
    // Lies above everything else, and must not catch the taps.
    Ui::Layer(Ui.Screen, "LetsThrough");
    Note(back.OnClick, "back");
    Note(card.OnClick, "card");
    Note(button.OnClick, "button");
    Note(Canvas::Instance().OnAnyButtonClick, "any");
    Time::SetScale(0.0f);

    // The panel takes no click itself, so the card around it does. The button answers for itself
    // and the card hears nothing.
    Ui.Tap(panel);
    Ui.Tap(button);
    // A disabled button still swallows the tap; it does not fall through to the card.
    button.IsInteractable = false;
    Ui.Tap(button);
    // The card covers the middle of the backdrop, which is where the tap lands. The backdrop
    // clicks without "any", as it does not count as a button.
    card.SetShown(false);
    Ui.Tap(back);
    EXPECT_THAT(Heard, ElementsAre("any", "card", "any", "button", "back"));
}

TEST_F(Pointers, LiftingElsewhereOrACancelledFingerIsNoClick) {
    auto& button = Ui::Button(Ui.Screen, "Button", "", Theme::Ember, {.Anchor = Anchor::TopLeft});
    Note(button.OnClick, "click");
    Note(button.OnPointerUp, "up");
    Ui.Step();

    Ui.Touch(Phase::Down, {20, 20});
    Ui.Touch(Phase::Up, {600, 20});
    // Where the finger went down decides, even though it was lifted over empty space.
    EXPECT_TRUE(Canvas::IsFingerOverUi(0));
    Ui.Touch(Phase::Down, {20, 20});
    Ui.Touch(Phase::Cancel, {20, 20});
    Ui.Touch(Phase::Down, {600, 20});
    EXPECT_FALSE(Canvas::IsFingerOverUi(0));
    // Lifted over the button but not pressed there, so the button hears neither "up" nor a click.
    Ui.Touch(Phase::Up, {20, 20});
    EXPECT_THAT(Heard, ElementsAre("up", "up"));
}

TEST_F(Pointers, OneFingerDragsASliderWhileAnotherFlipsAToggle) {
    auto& slider = Ui::Slider(Ui.Screen, "Slider", {.Anchor = Anchor::TopLeft, .Width = 400});
    auto& toggle = Ui::Toggle(Ui.Screen, "Toggle", {}, {.Anchor = Anchor::TopRight});
    slider.SetRange(1.0f, 3.0f);
    Note(Canvas::Instance().OnAnyToggleOn, "on");
    Ui.Next.ScreenSize = {2560, 1440};
    // `Touch` turns units into pixels with the current scale, so the new screen size has to be
    // taken in first.
    Ui.Step();

    Ui.Touch(Phase::Down, {200, 30}, 7);
    // Halfway along the 400 is halfway between 1 and 3.
    EXPECT_FLOAT_EQ(slider.Value(), 2.0f);
    Ui.Tap(toggle);
    EXPECT_TRUE(toggle.IsOn());
    // The slider keeps its finger far outside its bounds, and the value stops at the end of the
    // range.
    Ui.Touch(Phase::Move, {900, 500}, 7);
    EXPECT_FLOAT_EQ(slider.Value(), 3.0f);
    Ui.Tap(toggle);
    // The second tap turned the toggle off, and turning it on from code is not announced, so "on"
    // is heard once.
    toggle.SetOn(true);
    EXPECT_THAT(Heard, ElementsAre("on"));
}

TEST_F(Pointers, ARowRespawnedInItsOwnClickIsNotClickedByAnOlderFinger) {
    const Prefab<Button> row("Row", [](Node& node) { Ui::Button(node, Ui::Self, ""); });
    Button& button = Pool::Spawn(row, Ui.Screen);
    Note(button.OnPointerUp, "up");
    button.OnClick.Connect(Owner, [&] {
        Heard.push_back("click");
        // The handler drops itself before the row goes back to the pool, so that the respawned row
        // answers a click with "new row" alone.
        button.OnClick.Clear();
        Pool::Despawn(button);
        Note(Pool::Spawn(row, Ui.Screen).OnClick, "new row");
    });
    Ui.Step();

    Ui.Touch(Phase::Down, button.Bounds().Centre(), 1);
    Ui.Tap(button);
    // Finger 1 was pressed before the row was respawned, so its lift may be heard as "up" but must
    // not click the new row.
    Ui.Touch(Phase::Up, button.Bounds().Centre(), 1);
    EXPECT_THAT(Heard, ElementsAre("up", "click", "up"));

    // A button destroyed by its own press hears no "up" and no click: the log stays at three.
    button.OnPointerDown.Connect(Owner, [&] { button.GetNode().Destroy(); });
    Ui.Touch(Phase::Down, {640, 360});
    Ui.Touch(Phase::Up, {640, 360});
    EXPECT_EQ(Heard.size(), 3u);
}

TEST_F(Pointers, AFlungListCoastsAndATapCatchesItWithoutClicking) {
    ScrollList& list = AddList();
    Ui.Touch(Phase::Down, {100, 250});
    for (float y = 220; y >= 100; y -= 30) Ui.Touch(Phase::Move, {100, y});
    Ui.Touch(Phase::Up, {100, 100});
    Ui.Step(5);
    // The finger moved only 150, so the rest is the list coasting on.
    EXPECT_GT(list.Position(), 200.0f);

    Ui.Tap(list);
    const float caughtAt = list.Position();
    Ui.Run(1.0f);
    EXPECT_EQ(list.Position(), caughtAt);
    EXPECT_THAT(Heard, ElementsAre());

    list.SetPosition(500.0f);
    Ui.Tap(list);
    // The tap lands at 150 in the view, which is 650 in the list and so row 6. The same kind of
    // tap on the moving list only stopped it.
    EXPECT_THAT(Heard, ElementsAre("6"));
    // Rows run on below the view, but what is cut away cannot be touched.
    EXPECT_EQ(Canvas::WidgetAt({100, 350}), nullptr);
}

TEST_F(Pointers, AListSpringsBackTurnsWithTheWheelAndRevealsARow) {
    ScrollList& list = AddList();
    Ui.Touch(Phase::Down, {100, 50});
    Ui.Touch(Phase::Move, {100, 150});
    EXPECT_LT(list.Position(), 0.0f);
    Ui.Touch(Phase::Up, {100, 150});
    Ui.Run(1.0f);
    EXPECT_EQ(list.Position(), 0.0f);

    Ui.Next.Wheel = -100.0f;
    Ui.Next.WheelPosition = {100, 100};
    Ui.Step();
    // The wheel asks for more than there is and stops at the end, without the overshoot that a
    // finger can pull.
    EXPECT_EQ(list.Position(), 2700.0f);

    list.Reveal(list.GetNode().Children()[4]->Get<Widget>());
    Ui.Step();
    // Row 4 lies above the view, so the list goes back just until its upper edge shows.
    EXPECT_EQ(list.Position(), 400.0f);
}

TEST_F(Pointers, AnInputFieldCountsAndErasesWholeCharacters) {
    auto& field = Ui::InputField(Ui.Screen, "Field");
    field.CharacterLimit = 7;
    Note(field.OnSubmit, "submit");
    Ui.Next.TypedText = "<lt>Đứcxyz";
    Ui.Step();
    // The four characters of `<lt>` and three more make seven, counted as characters and not as
    // bytes; "xyz" is dropped. No tap was needed for the field to take the typing.
    EXPECT_EQ(field.Label->PlainText(), "<lt>Đức");

    Ui.Next.Keys = {{Key::Backspace}, {Key::Backspace}, {Key::Enter}};
    Ui.Step();
    EXPECT_EQ(field.Value(), "<lt>Đ");
    EXPECT_THAT(Heard, ElementsAre("submit"));
    EXPECT_TRUE(Canvas::IsTyping());
    field.SetShown(false);
    // Hiding ends the typing at once, with no frame in between.
    EXPECT_FALSE(Canvas::IsTyping());
}

} // namespace
} // namespace Engine
