#include "engine/host/Host.h"

#include <ctime>
#include <thread>

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/host/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

using namespace std::chrono;

LocalTime WallClockNow() {
    const auto now = system_clock::now();
    const std::time_t stamp = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&stamp, &local);
    return LocalTime{duration_cast<LocalTime::duration>(now.time_since_epoch()) + seconds{local.tm_gmtoff}};
}

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Alert(fmt::format("{} cannot be opened: {}", url, SDL_GetError()));
}

/// Left on, an input method would swallow the movement keys, and a phone would keep its keyboard up.
void SetTextInput(bool isWanted) {
    if (isWanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    isWanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

} // namespace

FrameInput Host::FirstInput() const {
    return {.WallClock = WallClockNow(), .ScreenSize = _screen.Size()};
}

void Host::Run(Scene& scene) {
    Platform::Instance().UrlRequested.Connect(*this, OpenInBrowser);
    _frameStart = _frameDue = Clock::now();

    for (BeginFrame(); PollEvents(); BeginFrame()) {
        scene.RunFrame(_input);
        SetTextInput(Canvas::IsTyping());
        Show();
        if (OnPresented) OnPresented();
        SleepToFrameRate();
    }
}

void Host::BeginFrame() {
    const Clock::time_point now = Clock::now();
    _input.Elapsed = duration<float>(now - std::exchange(_frameStart, now)).count();
    _input.WallClock = WallClockNow();
    _input.Pointers.clear();
    _input.Keys.clear();
    _input.TypedText.clear();
    _input.Wheel = 0.0f;
}

/// False once the game should end. SDL reports SIGTERM and SIGINT as it does a closed window.
bool Host::PollEvents() {
    // A resize takes effect while events are gathered, and positions must be scaled to the new size.
    SDL_PumpEvents();
    _input.ScreenSize = _screen.Size();

    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) return false;
        if (event.type == SDL_RENDER_DEVICE_RESET) _screen.ForgetTextures();
        _translator.Translate(event, _window.Size(), _input);
    }
    return true;
}

void Host::Show() {
    if (_window.IsMinimized()) return;
    _screen.Draw();
    _screen.Present();
}

void Host::SleepToFrameRate() {
    // Counting from the last deadline keeps oversleeping from lowering the rate. A late frame earns no fast ones.
    const nanoseconds period = nanoseconds{seconds{1}} / std::max(Time::FrameRateCap(), 1);
    _frameDue = std::max(_frameDue + period, Clock::now());
    std::this_thread::sleep_until(_frameDue);
}

} // namespace Engine
