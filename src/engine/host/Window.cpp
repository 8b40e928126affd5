#include "engine/host/Window.h"

#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/render/Art.h"
#include "engine/storage/Assets.h"

namespace Engine {
namespace {

/// Left to itself, SDL would fall back to a driver that shows nothing, and the game would run unseen for ever.
/// A player's own SDL_VIDEODRIVER still wins.
void AllowOnlyRealDisplays() {
    if (std::string_view(SDL_GetPlatform()) != "Linux") return;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
}

Uint32 FlagsFor(const WindowSettings& settings) {
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return settings.IsFullscreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags;
}

} // namespace

bool ShowFailure(const std::string& title, const std::string& text) {
    // The system's box keeps each line whole, however wide that makes it.
    constexpr std::size_t LineCharacters = 64;

    AllowOnlyRealDisplays();
    const std::string lines = Wrap(text, LineCharacters);
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr) == 0;
}

Window::Video::Video(bool isOffscreen) {
    if (isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody polls an offscreen window, so a signal must not become an event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        AllowOnlyRealDisplays();
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("there is no display to open a window on: {}", SDL_GetError()));
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowSettings& settings)
    : _video(settings.IsOffscreen),
      _window(SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.Size.X,
                               settings.Size.Y, FlagsFor(settings)),
              SDL_DestroyWindow) {
    if (!_window) throw std::runtime_error(fmt::format("the window cannot be opened: {}", SDL_GetError()));
    if (settings.Icon) SetIcon(settings.Icon);
}

void Window::SetIcon(Sprite icon) {
    constexpr int IconPixels = 128;
    const std::string drawing = Assets::Read(Art::PathOf(icon));

    SDL_RWops* stream = SDL_RWFromConstMem(drawing.data(), static_cast<int>(drawing.size()));
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(stream, IconPixels, IconPixels);
    SDL_SetWindowIcon(_window.get(), picture);
    SDL_FreeSurface(picture);
    SDL_RWclose(stream);
}

Vec2i Window::Size() const {
    Vec2i size;
    SDL_GetWindowSize(_window.get(), &size.X, &size.Y);
    return size;
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

} // namespace Engine
