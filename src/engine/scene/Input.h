#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/base/NamedEnum.h"
#include "engine/base/Vec2.h"

namespace Engine {

NAMED_ENUM(Key, W, A, S, D, Up, Left, Down, Right, Space, Escape, Enter, Backspace);

/// What the player's clock on the wall shows, in steps of 100 ns.
using LocalTime = std::chrono::local_time<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>;

struct PointerEvent {
    enum class Phase { Down, Move, Up, Cancel };

    /// The same from a finger's Down to its Up. The mouse is one more finger, and only while its button is held.
    int Finger = 0;
    Phase Action = Phase::Down;

    /// In pixels from the screen's top left corner.
    Vec2 Position;
};

struct KeyEvent {
    enum Key Key = Key::Space;
    bool IsDown = true;
};

/// Everything that the outside world tells the game in one frame. The same inputs and seed give the same run.
struct FrameInput {
    /// Real seconds since the frame before.
    float Elapsed = 0.0f;
    LocalTime WallClock;
    Vec2i ScreenSize{1280, 720};

    std::vector<PointerEvent> Pointers;
    std::vector<KeyEvent> Keys;
    std::string TypedText;

    /// Notches turned, positive away from the player, and where the mouse was then.
    float Wheel = 0.0f;
    Vec2 WheelPosition;
};

/// The fingers and keys as they stand in this frame.
class Input {
public:
    struct Touch {
        int Finger = 0;
        Vec2 Position;
        Vec2 PreviousPosition;
        bool Began = false;

        /// A lifted finger is listed for one last frame.
        bool Ended = false;
    };

    static const Input& Current();

    void Apply(const FrameInput& frame);

    const FrameInput& Frame() const { return _frame; }
    Vec2i ScreenSize() const { return _frame.ScreenSize; }

    /// Oldest first.
    const std::vector<Touch>& Touches() const { return _touches; }

    bool IsHeld(Key key) const { return (_heldKeys & Bit(key)) != 0; }
    bool WasPressed(Key key) const { return (_pressedKeys & Bit(key)) != 0; }

private:
    static unsigned Bit(Key key) { return 1u << static_cast<unsigned>(key); }

    void Apply(const PointerEvent& event);
    void Apply(const KeyEvent& event);

    FrameInput _frame;
    std::vector<Touch> _touches;
    unsigned _heldKeys = 0;
    unsigned _pressedKeys = 0;
};

} // namespace Engine
