/*
 * Sorts SDL events into the pointer, key, wheel and text parts of a frame. Positions leave here in
 * screen pixels, whatever units they arrive in. Between events it remembers the mouse's place and
 * button and which number each touch holds, so events must be passed in the order they happened.
 */
#include "engine/host/InputTranslator.h"

#include <optional>
#include <ranges>

#include <SDL.h>

namespace Engine {
namespace {

constexpr int MouseFinger = 0;

// Keys not listed give nothing and are dropped. The back button of a phone counts as Escape.
std::optional<Key> KeyAt(SDL_Scancode place) {
    switch (place) {
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        default: return std::nullopt;
    }
}

void Keyboard(const SDL_KeyboardEvent& event, FrameInput& frame) {
    const auto key = KeyAt(event.keysym.scancode);
    // A held Backspace goes on erasing, but a held Space is one dash.
    if (key && (!event.repeat || key == Key::Backspace)) frame.Keys.push_back({*key, event.state == SDL_PRESSED});
}

} // namespace

void InputTranslator::Translate(const SDL_Event& event, Vec2i windowSize, FrameInput& frame) {
    // Mouse events use window units: 2880 pixels across a window 1440 wide give 2, so a click at
    // 100 lands on pixel 200. The `max` avoids dividing by zero.
    const float density = static_cast<float>(frame.ScreenSize.X) / static_cast<float>(std::max(windowSize.X, 1));

    switch (event.type) {
        case SDL_MOUSEMOTION:
            // Stored even while the button is up, because the wheel reports this position.
            _mousePosition = Vec2i{event.motion.x, event.motion.y}.ToVec2() * density;
            return Mouse(Phase::Move, frame);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            _mousePosition = Vec2i{event.button.x, event.button.y}.ToVec2() * density;
            return Mouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, frame);
        case SDL_MOUSEWHEEL:
            frame.Wheel += event.wheel.preciseY;
            frame.WheelPosition = _mousePosition;
            return;
        case SDL_WINDOWEVENT:
            // The release may go to another window, so the press is cancelled here instead of
            // staying held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Mouse(Phase::Cancel, frame);
            return;
        case SDL_FINGERDOWN: return Touch(Phase::Down, event, frame);
        case SDL_FINGERMOTION: return Touch(Phase::Move, event, frame);
        case SDL_FINGERUP: return Touch(Phase::Up, event, frame);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return Keyboard(event.key, frame);
        case SDL_TEXTINPUT: frame.TypedText += event.text.text; return;
        default: return;
    }
}

void InputTranslator::Mouse(Phase phase, FrameInput& frame) {
    // Drops a second press while held, and a move, release or cancel while not held. A release
    // that follows a cancel therefore goes unreported.
    if (_isMouseDown == (phase == Phase::Down)) return;
    _isMouseDown = phase == Phase::Down || phase == Phase::Move;
    frame.Pointers.push_back({MouseFinger, phase, _mousePosition});
}

void InputTranslator::Touch(Phase phase, const SDL_Event& event, FrameInput& frame) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    const TouchId id{touch.touchId, touch.fingerId};
    // A repeated press of a known touch keeps its number.
    if (phase == Phase::Down && !_fingers.Contains(id)) _fingers[id] = FreeFinger();

    const int* finger = _fingers.Find(id);
    // A move or release whose press was not seen has no number and is ignored.
    if (!finger) return;
    // SDL gives touches as fractions of the window, so 0.5 across 800 pixels is 400.
    frame.Pointers.push_back({*finger, phase, Vec2{touch.x, touch.y} * frame.ScreenSize.ToVec2()});
    // Must come last, since `finger` points into the map.
    if (phase == Phase::Up) _fingers.Erase(id);
}

// With touches 1 and 2 held, lifting 1 frees that number for the next touch, while 2 keeps its
// own.
int InputTranslator::FreeFinger() const {
    int finger = MouseFinger + 1;
    const auto isTaken = [&](const auto& entry) { return entry.second == finger; };
    while (std::ranges::any_of(_fingers, isTaken)) ++finger;
    return finger;
}

} // namespace Engine
