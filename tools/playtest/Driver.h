#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/Game.h"
#include "engine/host/FolderLock.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/text/Localization.h"
#include "game/config/Vocabulary.h"
#include "playtest/Widgets.h"

namespace Engine {
class Screen;
} // namespace Engine

namespace Playtest {

struct DriverOptions {
    /// Empty for a fresh temporary folder.
    std::filesystem::path DataFolder;
    std::uint64_t Seed = 1;
    Engine::Vec2i ScreenSize{1280, 720};

    /// Absent for the language that the data folder remembers.
    std::optional<Engine::Language> Language;

    /// The wall clock at the start. It then moves on with the frames.
    Engine::LocalTime Now = std::chrono::local_days{std::chrono::year{2026} / 3 / 15} + std::chrono::hours{10};
    std::string ServiceAddress;
    std::function<void(Engine::OnlineSettings&)> AdjustOnline;
};

/// Plays the real game without a display or a sound device, sixty frames to the second and as fast as they run.
/// It acts only through the input that a window would send, and throws `Failure` for what a player could not do.
/// Positions and distances are in canvas units, and widgets go by the names that `FindWidget` takes.
class Driver {
public:
    explicit Driver(DriverOptions options = {});
    ~Driver();

    const std::filesystem::path& DataFolder() const { return _options.DataFolder; }
    Engine::Scene& Scene() { return _game->Scene(); }

    /// Ends the game, calls `whileClosed`, and builds a new game on the same folder.
    void Restart(const std::function<void()>& whileClosed = {});

    // Time

    void Step(int frames = 1);
    void Run(float seconds);

    /// False if the condition still does not hold after that long.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10.0f);

    /// Runs until the saves are loaded and the menu can be tapped.
    void RunToMenu();

    /// Taps through the menu, unlocking the difficulty if need be, and runs until the first floor can be played.
    void StartRun(MyScript::CharacterType hero = MyScript::CharacterType::Lyra,
                  MyScript::DifficultyType difficulty = MyScript::DifficultyType::Normal);

    /// Runs until a floor is in play and the screen is uncovered.
    void RunToFloor();
    void SetWallClock(Engine::LocalTime now) { _next.WallClock = now; }

    // Gestures. Each runs the frames that it takes, and first drags any list that hides its widget.

    void Tap(std::string_view name) { Tap(FindWidget(name)); }
    void Tap(Engine::Widget& widget) { TapAt(Reach(widget)); }
    void TapAt(Engine::Vec2 point);
    void Hold(std::string_view name, float seconds);
    void HoldAt(Engine::Vec2 point, float seconds);
    void Drag(std::string_view name, Engine::Vec2 offset);
    void HoldKey(Engine::Key key, float seconds);
    void Type(std::string_view text);

    /// Scrolls to a widget, and gives a point where a finger lands on it.
    Engine::Vec2 Reach(Engine::Widget& widget);

    // Single events, for the next frame. Gestures use finger 0, so another can be held throughout them.

    void Touch(int finger, Engine::PointerEvent::Phase phase, Engine::Vec2 point);
    void SetKey(Engine::Key key, bool isDown) { _next.Keys.push_back({key, isDown}); }
    void Resize(Engine::Vec2i pixels) { _next.ScreenSize = pixels; }

    // Looking

    /// Whether a visible text contains this.
    bool Sees(std::string_view text) const { return IsTextVisible(text); }

    /// Draws the last frame with the real renderer, which is opened the first time.
    Engine::Screen& Draw();
    void Screenshot(const std::filesystem::path& file);

private:
    struct Display;

    void Start();
    void DragFrom(Engine::Vec2 point, Engine::Vec2 offset);
    void ScrollTo(const Engine::Widget& widget, Engine::ScrollList& list);

    DriverOptions _options;
    std::optional<Engine::TemporaryFolder> _temporaryFolder;
    std::optional<Engine::FolderLock> _lock;
    Engine::FrameInput _next;
    std::unique_ptr<Display> _display;
    std::optional<MyScript::Game> _game;
};

} // namespace Playtest
