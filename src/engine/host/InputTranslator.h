#pragma once

#include <cstdint>

#include "engine/base/FlatMap.h"
#include "engine/scene/Input.h"

union SDL_Event;

namespace Engine {

/// Turns the system's events into a frame's input. The mouse is finger 0 while its left button is held, and touches
/// take the lowest free numbers after it. Keys go by their place on the keyboard, so W, A, S and D suit every layout.
class InputTranslator {
public:
    /// The frame's `ScreenSize` must be set. `windowSize` is in the desktop's units.
    void Translate(const SDL_Event& event, Vec2i windowSize, FrameInput& frame);

private:
    using Phase = PointerEvent::Phase;

    /// The system's numbers for a touch screen and for a finger on it.
    using TouchId = std::pair<std::int64_t, std::int64_t>;

    void Mouse(Phase phase, FrameInput& frame);
    void Touch(Phase phase, const SDL_Event& event, FrameInput& frame);
    int FreeFinger() const;

    Vec2 _mousePosition;
    bool _isMouseDown = false;
    FlatMap<TouchId, int> _fingers;
};

} // namespace Engine
