/*
 * Puts a window, a screen, a scene and its main camera together, so that a test can add objects,
 * draw one frame and read its pixels as hex text. Pixels are given on the screen or as a world
 * point that the camera converts.
 */
#pragma once

#include "engine/TestScene.h"
#include "engine/host/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Engine {

/// A scene with a main camera at the origin, drawn by the real renderer without a display.
struct TestScreen {
    // The order of these members matters: Screen takes the handle of Window, and Camera refers
    // into Scene.
    Engine::Window Window;
    Engine::Screen Screen{Window.Handle(), false};
    TestScene Scene;
    Engine::Camera& Camera = Scene.Root().AddChild("Camera").Add<Engine::Camera>();

    explicit TestScreen(Vec2i size = {240, 120}) : Window({.Size = size, .IsOffscreen = true}) {
        Scene.Next.ScreenSize = size;
        Scene.Step();
        Camera.MakeMain();
        Camera.Background = Palette::Black;
    }

    void Draw(std::function<void(Painter&)> overlay = [](Painter&) {}) {
        // Owns the connection, which ends with this call, so the next Draw does not repeat the
        // overlay.
        const Object owner;
        Scene.On().Overlay.Connect(owner, std::move(overlay));
        Screen.Draw();
    }

    template <class T, class... Args>
    T& Add(Vec2 position, Args... arguments) {
        return Scene.Root().AddChild("Thing", position).Add<T>(arguments...);
    }

    std::string Pixel(int x, int y) const { return Screen.PixelAt({x, y}).ToHex(); }

    std::string PixelOver(Vec2 world) const {
        const Vec2 pixel = Camera.WorldToScreen(world);
        return Pixel(FloorToInt(pixel.X), FloorToInt(pixel.Y));
    }
};

} // namespace Engine
