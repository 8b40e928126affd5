/*
 * Turns the bot's wishes into touches on the driver, with one finger for the stick and another for
 * the dash. The stick finger stays down from one Steer to the next, and `_isOnStick` remembers
 * that. Hold and TapWorld lift it first, and leave their reason in `_hindrance` when they come to
 * nothing.
 */
#include "playtest/bot/Thumbs.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/characters/player/PlayerReference.h"

namespace Playtest {

using namespace Engine;
using Phase = PointerEvent::Phase;

namespace {

constexpr int StickFinger = 1;
constexpr int DashFinger = 2;

/// Of the stick's width. It is past the full tilt, and still on the stick.
constexpr float ThumbReach = 0.3f;

const MyScript::HudPanel& Hud() {
    return MyScript::PlayerReference::Instance().Panel;
}

} // namespace

bool IsUncovered(const Widget& widget) {
    if (!widget.IsActive()) return false;
    const Widget* top = Canvas::WidgetAt(Canvas::VisiblePart(widget).Centre());
    return top && top->GetNode().IsInside(widget.GetNode());
}

void Thumbs::Steer(Vec2 direction) {
    const VirtualStick& stick = *Hud().StationaryMovementJoystick;
    const Rect pad = stick.Bounds();

    // A stick that was hidden for a moment has forgotten the thumb, which has to land anew.
    if (_isOnStick && (direction == Vec2{} || stick.Value() == Vec2{})) {
        _driver.Touch(StickFinger, Phase::Up, pad.Centre());
        _isOnStick = false;
        // The thumb lands again on the next call with a direction, not in this one.
        return;
    }
    if (direction == Vec2{}) return;

    // Cover matters only for landing: a thumb that is already down keeps its hold.
    _hindrance = _isOnStick || IsUncovered(stick) ? "" : "the stick is hidden or covered";
    if (IsHindered()) return;
    if (!std::exchange(_isOnStick, true)) _driver.Touch(StickFinger, Phase::Down, pad.Centre());
    // The world's Y is flipped for the screen, and only the direction counts, not its length. On a
    // pad 200 wide, (3, 4) becomes (0.6, -0.8) * 60 = (36, -48).
    const Vec2 tilt = Vec2{direction.X, -direction.Y}.Normalized() * (pad.Width() * ThumbReach);
    _driver.Touch(StickFinger, Phase::Move, pad.Centre() + tilt);
}

void Thumbs::Dash() {
    const Button& button = *Hud().DashButton;
    // Gives up silently: `_hindrance` still tells of the last gesture or steering.
    if (!IsUncovered(button)) return;
    _driver.Touch(DashFinger, Phase::Down, button.Bounds().Centre());
    _driver.Touch(DashFinger, Phase::Up, button.Bounds().Centre());
}

void Thumbs::Hold(Widget& widget, float seconds) {
    Steer({});
    _hindrance.clear();
    // A widget that cannot be reached is an ordinary event for the bot, so the driver's exception
    // ends here as a text.
    try {
        _driver.HoldAt(_driver.Reach(widget), seconds);
    } catch (const Failure& failure) {
        _hindrance = failure.what();
    }
}

bool Thumbs::TapWorld(Vec2 position) {
    Steer({});
    const Vec2 point = Camera::Main()->WorldToScreen(position) / Canvas::ScaleFactor();
    const Widget* cover = Canvas::WidgetAt(point);
    _hindrance = cover ? fmt::format("the world is covered by {}", cover->GetNode().Name()) : "";
    if (!cover) _driver.TapAt(point);
    return !cover;
}

} // namespace Playtest
