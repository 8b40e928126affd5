/*
 * Folds one frame's pointer and key events into lasting state. What belongs to the previous frame
 * is cleared first, then the events are applied in their order.
 */
#include "engine/scene/Input.h"

namespace Engine {

void Input::Apply(const FrameInput& frame) {
    _frame = frame;
    _pressedKeys = 0;
    std::erase_if(_touches, [](const Touch& touch) { return touch.Ended; });
    for (Touch& touch : _touches) {
        touch.PreviousPosition = touch.Position;
        touch.Began = false;
    }

    for (const PointerEvent& event : frame.Pointers) Apply(event);
    for (const KeyEvent& event : frame.Keys) Apply(event);
}

void Input::Apply(const PointerEvent& event) {
    // Ended touches are skipped, so a finger lifted and put down again within one frame gets a
    // second entry.
    const auto touch =
        std::ranges::find_if(_touches, [&](const Touch& t) { return t.Finger == event.Finger && !t.Ended; });
    if (touch != _touches.end()) {
        touch->Position = event.Position;
        touch->Ended = event.Action == PointerEvent::Phase::Up || event.Action == PointerEvent::Phase::Cancel;
    } else if (event.Action == PointerEvent::Phase::Down) {
        _touches.push_back({event.Finger, event.Position, event.Position, true, false});
    }
}

void Input::Apply(const KeyEvent& event) {
    if (event.IsDown) {
        // A repeated down event for a held key is no new press. A key pressed and released within
        // one frame still counts as pressed.
        _pressedKeys |= Bit(event.Key) & ~_heldKeys;
        _heldKeys |= Bit(event.Key);
    } else {
        _heldKeys &= ~Bit(event.Key);
    }
}

} // namespace Engine
