/*
 * Turns a frame's pointer events into calls on widgets, keeping a Touch for a finger from its
 * landing until the frame after it lifts. Land picks up to three targets by climbing from the
 * widget hit: one to press, one to click, one to drag. Move may turn the touch into a drag, which
 * gives up the click, and Lift settles what is left. Handlers may hide widgets at any point, so
 * targets are asked for again through Get before use.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollList.h"

namespace Engine {
namespace {

/// A finger that strays less than this is still tapping.
constexpr float DragThreshold = 12.0f;

} // namespace

void PointerRouter::Route(const FrameInput& frame) {
    // Lifted touches stay through the frame they ended in, so Follows still answers true for that
    // finger until the next call.
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsLifted; });
    for (Touch& touch : _touches) {
        // A pressed widget that was hidden since the last frame gets its release here, as a
        // cancelled one. Touches without a press pass through EndPress unchanged.
        if (!touch.Pressed.Get()) EndPress(touch, {touch.Finger, touch.Position, {}, true});
    }
    for (const PointerEvent& event : frame.Pointers) Route(event);
    if (frame.Wheel != 0.0f) TurnWheel(frame);
}

bool PointerRouter::Follows(int finger) const {
    return std::ranges::find(_touches, finger, &Touch::Finger) != _touches.end();
}

void PointerRouter::Route(const PointerEvent& event) {
    using Phase = PointerEvent::Phase;
    const Vec2 position = event.Position / Canvas::ScaleFactor();
    // A finger may lift and land again within one frame, so its lifted touch is passed over.
    const auto touch =
        std::ranges::find_if(_touches, [&](const Touch& t) { return t.Finger == event.Finger && !t.IsLifted; });

    if (touch != _touches.end()) {
        if (event.Action == Phase::Move) {
            Move(*touch, position);
        } else {
            Lift(*touch, position, event.Action != Phase::Up);
        }
    }
    // A Down for a finger still being followed has just cancelled its old touch above, and now
    // starts a new one.
    if (event.Action == Phase::Down) Land(event.Finger, position);
}

void PointerRouter::Land(int finger, Vec2 position) {
    Widget* hit = Canvas::WidgetAt(position);
    if (!hit) return;

    Target dragged = Bubble(hit, &Widget::WantsDrag);
    const auto dragsIt = [&](const Touch& other) { return !other.IsLifted && other.Dragged.Get() == dragged.Get(); };
    // A scrolling widget follows one finger at a time, or two fingers would add up their steps.
    // The second can still press and click.
    if (dragged.Get() && dragged.Get()->Scrolls() && std::ranges::any_of(_touches, dragsIt)) dragged = {};

    Touch& touch = _touches.emplace_back(Touch{finger, position, {}, Bubble(hit, &Widget::WantsClick), dragged});
    // Touching a coasting list catches it: its first Drag zeroes the velocity, and neither press
    // nor click comes of this touch.
    if (dragged.Get() && dragged.Get()->IsCoasting()) {
        BeginDrag(touch);
        dragged.Get()->Drag({finger, position});
        return;
    }

    touch.Pressed = Bubble(hit, &Widget::WantsPress);
    Widget* pressed = touch.Pressed.Get();
    if (!pressed) return;

    // What is only ever dragged, as a stick or a slider is, has no tap to wait for.
    if (pressed == dragged.Get() && !pressed->WantsClick()) BeginDrag(touch);
    SetInside(touch, {finger, position}, true);
    pressed->Press({finger, position});
}

void PointerRouter::Move(Touch& touch, Vec2 position) {
    // Until a drag begins the touch stays where it landed, so the first step of the drag makes up the whole way.
    const Pointer pointer{touch.Finger, position, position - touch.Position};
    // Landing at 100 and moving to 108 is still a tap. At 115 the drag begins with a step of 15,
    // and a further move to 120 adds 5.
    if (!touch.IsDragging && touch.Dragged.Get() && pointer.Delta.Length() > DragThreshold) BeginDrag(touch);

    SetInside(touch, pointer, IsOn(touch.Pressed.Get(), position));
    if (!touch.IsDragging) return;
    touch.Position = position;
    if (Widget* dragged = touch.Dragged.Get()) dragged->Drag(pointer);
}

void PointerRouter::Lift(Touch& touch, Vec2 position, bool isCancelled) {
    const Pointer pointer{touch.Finger, position, {}, isCancelled};
    // Decided before EndPress, whose handlers may change what lies under the finger. Click comes
    // last and checks once more that its widget is still shown.
    const bool isClick = !isCancelled && IsOn(touch.Clicked.Get(), position);
    touch.IsLifted = true;
    EndPress(touch, pointer);
    if (touch.IsDragging && touch.Dragged.Get()) touch.Dragged.Get()->EndDrag();
    if (isClick && touch.Clicked.Get()) touch.Clicked.Get()->Click(pointer);
}

void PointerRouter::BeginDrag(Touch& touch) {
    touch.IsDragging = true;
    touch.Clicked = {};
    // A button inside a list loses its press as cancelled once the list is dragged. A widget that
    // is both pressed and dragged keeps its press.
    if (touch.Pressed.Get() != touch.Dragged.Get()) EndPress(touch, {touch.Finger, touch.Position, {}, true});
}

void PointerRouter::EndPress(Touch& touch, const Pointer& pointer) {
    // Leaving comes before the release and needs touch.Pressed, which the next line empties. A
    // second EndPress therefore emits nothing.
    SetInside(touch, pointer, false);
    if (Widget* pressed = std::exchange(touch.Pressed, {}).EvenIfHidden()) pressed->OnPointerUp.Emit(pointer);
}

void PointerRouter::SetInside(Touch& touch, const Pointer& pointer, bool isInside) {
    Widget* pressed = touch.Pressed.EvenIfHidden();
    // Acting on changes alone keeps _pressingFingers balanced when several fingers share a widget.
    if (!pressed || std::exchange(touch.IsInside, isInside) == isInside) return;
    pressed->_pressingFingers += isInside ? 1 : -1;
    (isInside ? pressed->OnPointerEnter : pressed->OnPointerExit).Emit(pointer);
}

void PointerRouter::TurnWheel(const FrameInput& frame) {
    Widget* widget = Canvas::WidgetAt(frame.WheelPosition / Canvas::ScaleFactor());
    for (; widget; widget = widget->Parent()) {
        // A list whose content fits lets the wheel through to a list around it.
        if (auto* list = dynamic_cast<ScrollList*>(widget); list && list->CanScroll()) {
            list->TurnWheel(frame.Wheel);
            return;
        }
    }
}

PointerRouter::Target PointerRouter::Bubble(Widget* widget, bool (Widget::*wants)() const) {
    while (widget && !(widget->*wants)()) widget = widget->Parent();
    return Target(widget);
}

bool PointerRouter::IsOn(const Widget* widget, Vec2 position) {
    const Widget* topmost = widget ? Canvas::WidgetAt(position) : nullptr;
    return topmost && topmost->GetNode().IsInside(widget->GetNode());
}

} // namespace Engine
