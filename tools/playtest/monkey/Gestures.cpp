/*
 * Turns random draws into one piece of input for the running game and returns a short text of what
 * was done. MakeRandomGesture picks a function from a weighted table; that function picks its
 * targets, sends touches, keys or a new size through the Driver, and steps frames in between. A
 * finger that goes down here is lifted or cancelled before the function returns. The choices come
 * from the Random passed in, so the order of draws is part of what a seed reproduces.
 */
#include "playtest/monkey/Gestures.h"

#include "engine/ui/Canvas.h"

namespace Playtest {

using namespace Engine;
using Phase = PointerEvent::Phase;

namespace {

/// The bot's thumbs are 1 and 2.
constexpr int FirstFinger = 0;
constexpr int SecondFinger = 3;

struct Target {
    std::string Name;
    Vec2 Point;
};

Target AnyPoint(Random& random) {
    // Braces evaluate left to right, so X takes the first draw and Y the second, whatever the
    // compiler.
    const Vec2 point = Canvas::Size() * Vec2{random.Value(), random.Value()};
    return {fmt::format("{:.0f},{:.0f}", point.X, point.Y), point};
}

/// Mostly something that takes fingers, since most of the screen does not.
Target AnyTarget(Random& random) {
    constexpr float BlindShare = 0.15f;
    if (random.Value() < BlindShare) return AnyPoint(random);

    // Bounds must be current before the widgets are listed and hit-tested.
    Canvas::LayOut();
    auto widgets = Canvas::VisibleWidgets();
    random.Shuffle(widgets);
    for (const Widget* widget : widgets) {
        const Vec2 middle = Canvas::VisiblePart(*widget).Centre();
        // A widget covered at its visible middle is passed over, since a touch there would land on
        // whatever lies on top.
        if (Canvas::WidgetAt(middle) == widget) return {widget->GetNode().Name(), middle};
    }
    return AnyPoint(random);
}

std::string Tap(Driver& driver, Random& random) {
    const Target target = AnyTarget(random);
    driver.TapAt(target.Point);
    return "tap " + target.Name;
}

std::string Hammer(Driver& driver, Random& random) {
    const Target target = AnyTarget(random);
    for (int left = random.Range(2, 6); left > 0; --left) {
        driver.Touch(FirstFinger, Phase::Down, target.Point);
        driver.Touch(FirstFinger, Phase::Up, target.Point);
        // A draw of 0 puts the next press in the same frame as this lift; the Step after the loop
        // still gives the last lift a frame.
        driver.Step(random.Range(0, 3));
    }
    driver.Step();
    return "hammer " + target.Name;
}

std::string Hold(Driver& driver, Random& random) {
    const Target target = AnyTarget(random);
    driver.HoldAt(target.Point, random.Range(0.2f, 1.5f));
    return "hold " + target.Name;
}

std::string Drag(Driver& driver, Random& random) {
    const Target from = AnyTarget(random);
    const Target to = AnyPoint(random);
    const int frames = random.Range(1, 20);

    driver.Touch(FirstFinger, Phase::Down, from.Point);
    for (int frame = 1; frame <= frames; ++frame) {
        driver.Step();
        // With 4 frames the shares are 0.25, 0.5, 0.75 and 1, so the last move already stands
        // where the finger lifts.
        const float share = static_cast<float>(frame) / static_cast<float>(frames);
        driver.Touch(FirstFinger, Phase::Move, from.Point + (to.Point - from.Point) * share);
    }
    driver.Touch(FirstFinger, random.Range(0, 5) == 0 ? Phase::Cancel : Phase::Up, to.Point);
    driver.Step();
    return fmt::format("drag {} to {}", from.Name, to.Name);
}

/// The second finger lifts from a screen that the first has already changed.
std::string TapTwo(Driver& driver, Random& random) {
    const Target first = AnyTarget(random);
    // Both targets are chosen before either finger goes down, and they may be the same widget.
    const Target second = AnyTarget(random);
    driver.Touch(FirstFinger, Phase::Down, first.Point);
    driver.Touch(SecondFinger, Phase::Down, second.Point);
    driver.Step();
    driver.Touch(FirstFinger, Phase::Up, first.Point);
    driver.Step(random.Range(0, 4));
    driver.Touch(SecondFinger, Phase::Up, second.Point);
    driver.Step();
    return fmt::format("tap {} and {}", first.Name, second.Name);
}

std::string PressKey(Driver& driver, Random& random) {
    if (Canvas::IsTyping()) {
        constexpr std::string_view Texts[] = {"Ember", " ", "<b>{0}</color>", "Nguyễn \"\\", "\xF0\x9F\x94\xA5"};
        driver.Type(random.Pick(Texts));
    }
    const auto& keys = Members<Key>();
    const Key key = random.Pick(keys);
    driver.HoldKey(key, random.Range(0.0f, 0.6f));
    return fmt::format("press {}", key);
}

std::string Resize(Driver& driver, Random& random) {
    const Vec2i size{random.Range(200, 3000), random.Range(200, 1600)};
    driver.Resize(size);
    driver.Step();
    return fmt::format("resize to {}x{}", size.X, size.Y);
}

} // namespace

std::string MakeRandomGesture(Driver& driver, Random& random) {
    // Repeats are weights: Tap fills 6 of the 13 places, TapTwo 2, and the others 1 each.
    constexpr std::array Gestures{Tap, Tap, Tap, Tap, Tap, Tap, Hammer, Hold, Drag, TapTwo, TapTwo, PressKey, Resize};
    return random.Pick(Gestures)(driver, random);
}

} // namespace Playtest
