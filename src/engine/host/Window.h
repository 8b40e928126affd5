#pragma once

#include <memory>
#include <string>

#include "engine/base/Interned.h"
#include "engine/base/Vec2.h"

struct SDL_Window;

namespace Engine {

struct WindowSettings {
    std::string Title;
    Vec2i Size{1280, 720};
    bool IsFullscreen = false;

    /// Needs no display, and is seen only in screenshots.
    bool IsOffscreen = false;
    Sprite Icon;
};

/// Tells the player of a failure in a window of the system's, with an OK button, and returns once it is closed.
/// Needs no game window, so it can tell why there will be none. False when there is no display to show it on.
bool ShowFailure(const std::string& title, const std::string& text);

/// A resizable window with as many pixels as its display has.
class Window {
public:
    /// Throws `std::runtime_error` when there is no display to open it on.
    explicit Window(const WindowSettings& settings);

    SDL_Window& Handle() const { return *_window; }

    /// In the desktop's units, in which the mouse is reported too.
    Vec2i Size() const;
    bool IsMinimized() const;

private:
    struct Video {
        explicit Video(bool isOffscreen);
        ~Video();
    };

    void SetIcon(Sprite icon);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
};

} // namespace Engine
