#pragma once

#include <chrono>
#include <functional>

#include "engine/base/Object.h"
#include "engine/host/InputTranslator.h"
#include "engine/host/Window.h"
#include "engine/render/Screen.h"

namespace Engine {

class Scene;

/// Plays a scene in a window: hands it the player's input and the clocks, draws it, and sleeps to its frame rate.
///     Host host(settings);
///     Scene scene(seed, host.FirstInput());
///     host.Run(scene);
class Host final : private Object {
public:
    explicit Host(const WindowSettings& settings) : _window(settings), _screen(_window.Handle()) {}

    FrameInput FirstInput() const;

    /// Returns when the window is closed or the process is asked to end. The scene needs a `Platform` and a `Canvas`.
    void Run(Scene& scene);

    /// Called once a frame has been shown.
    std::function<void()> OnPresented;

private:
    using Clock = std::chrono::steady_clock;

    void BeginFrame();
    bool PollEvents();
    void Show();
    void SleepToFrameRate();

    Window _window;
    Screen _screen;
    InputTranslator _translator;
    FrameInput _input;
    Clock::time_point _frameStart;
    Clock::time_point _frameDue;
};

} // namespace Engine
