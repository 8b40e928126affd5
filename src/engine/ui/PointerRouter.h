#pragma once

#include "engine/scene/Input.h"
#include "engine/ui/Widget.h"

namespace Engine {

/// Follows each finger that landed on a widget, and turns its way into presses, clicks and drags.
class PointerRouter {
public:
    void Route(const FrameInput& frame);
    bool Follows(int finger) const;

private:
    /// A widget for as long as it stays shown. One that was pooled and spawned again is another one to the player.
    class Target {
    public:
        Target() = default;
        explicit Target(Widget* widget) : _widget(widget), _hideCount(widget ? widget->_hideCount : 0) {}

        Widget* Get() const { return _widget && _widget->_hideCount == _hideCount ? _widget.Get() : nullptr; }
        Widget* EvenIfHidden() const { return _widget; }

    private:
        Ref<Widget> _widget;
        std::uint32_t _hideCount = 0;
    };

    struct Touch {
        int Finger = 0;
        Vec2 Position;
        Target Pressed;
        Target Clicked;
        Target Dragged;
        bool IsInside = false;
        bool IsDragging = false;
        bool IsLifted = false;
    };

    static Target Bubble(Widget* widget, bool (Widget::*wants)() const);
    static bool IsOn(const Widget* widget, Vec2 position);
    static void SetInside(Touch& touch, const Pointer& pointer, bool isInside);
    static void EndPress(Touch& touch, const Pointer& pointer);
    static void BeginDrag(Touch& touch);
    static void Move(Touch& touch, Vec2 position);
    static void Lift(Touch& touch, Vec2 position, bool isCancelled);
    static void TurnWheel(const FrameInput& frame);

    void Route(const PointerEvent& event);
    void Land(int finger, Vec2 position);

    std::vector<Touch> _touches;
};

} // namespace Engine
