#pragma once

#include <filesystem>
#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

struct SDL_Window;

namespace Engine {

/// Draws the current scene into a window, which may be one of SDL's offscreen driver. Drawing changes nothing in the
/// scene, so any frame may go undrawn, and one screen can serve scene after scene.
///     scene.RunFrame(input);
///     screen.Draw();
///     screen.Present();
class Screen {
public:
    /// The window must outlive the screen. Throws `std::runtime_error` when nothing can draw in it.
    explicit Screen(SDL_Window& window, bool waitsForDisplay = true);
    ~Screen();

    /// In real pixels, which a dense display has more of than its window's size says.
    Vec2i Size() const;

    /// The main camera's view, and over it whatever listens to `Scene::On().Overlay`.
    void Draw();
    void Present();

    /// Of the last `Draw`.
    int DrawCalls() const;

    // These read what was drawn, so they come between `Draw` and `Present`. They throw `std::runtime_error`.
    void SavePng(const std::filesystem::path& file) const;
    Color PixelAt(Vec2i position) const;

    /// For when the system reports that the graphics device was reset, and its textures lost.
    void ForgetTextures();

private:
    struct Device;

    std::unique_ptr<Device> _device;
};

} // namespace Engine
