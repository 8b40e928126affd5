/*
 * Plays the game by script: gestures, keys and text are queued in `_next`, and `Step` hands them
 * to the running game a frame at a time. Every wait comes down to `Step`, so game time passes only
 * while a method here asks for it. Gestures on a named widget first scroll it into reach, then
 * touch a point on it. The offscreen window is made only once `Draw` needs it.
 */
#include "playtest/Driver.h"

#include "engine/host/Window.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollList.h"
#include "game/core/save/SaveSystem.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/frontend/CharacterSelectionManager.h"
#include "game/frontend/MainMenuManager.h"

namespace Playtest {

using namespace Engine;
using Phase = PointerEvent::Phase;

namespace {

constexpr int GestureFinger = 0;

// Rounds, so that a quotient such as 35.999998 still gives 36 frames. A time under half a frame
// gives 0, which is why the holds below ask for at least 1.
int FramesIn(float seconds) {
    return RoundToInt(seconds / Time::FixedDelta);
}

} // namespace

// `Picture` is built on the handle of `Frame`, so `Frame` has to be declared first: it is then
// made before it and destroyed after it.
struct Driver::Display {
    explicit Display(Vec2i size) : Frame({.Size = size, .IsOffscreen = true}), Picture(Frame.Handle(), false) {}

    Window Frame;
    Screen Picture;
};

Driver::Driver(DriverOptions options)
    : _options(std::move(options)),
      _next{.Elapsed = Time::FixedDelta, .WallClock = _options.Now, .ScreenSize = _options.ScreenSize} {
    // The folder is settled before the lock and the game, which both use it.
    if (_options.DataFolder.empty()) _options.DataFolder = _temporaryFolder.emplace().Path();
    _lock.emplace(DataFolder());
    Start();
    if (_options.Language) Localization::SetCurrentLanguage(*_options.Language);
}

// Defined here because `Display` is complete only in this file, and destroying the driver destroys
// it.
Driver::~Driver() = default;

void Driver::Start() {
    _game.emplace(MyScript::GameOptions{.DataFolder = DataFolder(),
                                        .Seed = _options.Seed,
                                        .FirstInput = _next,
                                        .ServiceAddress = _options.ServiceAddress,
                                        .AdjustOnline = _options.AdjustOnline});
}

void Driver::Restart(const std::function<void()>& whileClosed) {
    // The old game is gone before `whileClosed` runs, so the callback can change the data folder
    // between two games. `_next` is kept, so the wall clock carries on from where it was.
    _game.reset();
    if (whileClosed) whileClosed();
    Start();
}

void Driver::Step(int frames) {
    // A sixtieth of a second is no whole number of ticks, so it is rounded up: in microseconds,
    // 16,666.67 becomes 16,667.
    constexpr auto FrameLength = std::chrono::ceil<LocalTime::duration>(std::chrono::duration<double>(1.0 / 60.0));
    for (int frame = 0; frame < frames; ++frame) {
        _next.WallClock += FrameLength;
        Scene().RunFrame(_next);
        // Queued input belongs to the first frame alone; left in place, one press would be sent
        // again on each later frame.
        _next.Pointers.clear();
        _next.Keys.clear();
        _next.TypedText.clear();
    }
}

void Driver::Run(float seconds) {
    Step(FramesIn(seconds));
}

bool Driver::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the time left, so one that already holds costs no frame, and
    // one met by the very last frame still counts.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

void Driver::RunToMenu() {
    // The loading screen fades, and takes fingers until it is gone.
    constexpr float MenuEntrance = 0.6f;
    if (!RunUntil(MyScript::SaveSystem::IsSavable)) throw Failure("the game never got past its start-up barrier");
    Run(MenuEntrance);
}

void Driver::StartRun(MyScript::CharacterType hero, MyScript::DifficultyType difficulty) {
    using namespace MyScript;
    if (!DifficultyManager::IsDifficultyUnlocked(difficulty))
        DifficultyManager::Instance().DifficultyUnlocks[difficulty] = true;

    // A second tap on either would take the choice back.
    if (CharacterSelectionManager::CurrentSelectedCharacter() != hero) Tap(Engine::NameOf(hero));
    Tap("MenuNextButton");
    if (DifficultyManager::CurrentDifficulty() != difficulty) Tap(Engine::NameOf(difficulty));
    // Each tap moves on by one screen, and the loop ends only when the menu reports `None`.
    while (MainMenuManager::CurrentState() != MainMenuState::None) {
        Tap(MainMenuManager::CurrentState() == MainMenuState::PowerupCardSelection ? "MenuIntoTheDungeonButton"
                                                                                   : "MenuNextButton");
    }
    RunToFloor();
}

void Driver::RunToFloor() {
    constexpr float Uncovering = 2.0f;
    if (!RunUntil(MyScript::DungeonGameManager::IsInDungeon)) throw Failure("no floor was generated");
    Run(Uncovering);
}

void Driver::Touch(int finger, Phase phase, Vec2 point) {
    // Points come in canvas units and the game takes screen ones: at a scale of 2, (100, 50) is
    // sent as (200, 100).
    _next.Pointers.push_back({finger, phase, point * Canvas::ScaleFactor()});
}

void Driver::TapAt(Vec2 point) {
    HoldAt(point, 0.0f);
}

void Driver::Hold(std::string_view name, float seconds) {
    HoldAt(Reach(FindWidget(name)), seconds);
}

void Driver::HoldAt(Vec2 point, float seconds) {
    Touch(GestureFinger, Phase::Down, point);
    // At least one frame runs between the two phases, so even a tap of 0 seconds sends down and up
    // in separate frames.
    Step(std::max(FramesIn(seconds), 1));
    Touch(GestureFinger, Phase::Up, point);
    Step(2);
}

void Driver::Drag(std::string_view name, Vec2 offset) {
    DragFrom(Reach(FindWidget(name)), offset);
}

void Driver::DragFrom(Vec2 point, Vec2 offset) {
    // The finger rests before it lifts, so that a list stays where it was put.
    constexpr int MovingFrames = 12;
    constexpr int RestingFrames = 15;

    Touch(GestureFinger, Phase::Down, point);
    for (int frame = 1; frame <= MovingFrames; ++frame) {
        Step();
        // Each move waits for the next step, so the press arrives alone. An offset of 120 is sent
        // as 10, 20 and so on to 120, the last of them in the first resting frame.
        Touch(GestureFinger, Phase::Move, point + offset * (static_cast<float>(frame) / MovingFrames));
    }
    Step(RestingFrames);
    Touch(GestureFinger, Phase::Up, point + offset);
    Step(2);
}

void Driver::HoldKey(Key key, float seconds) {
    SetKey(key, true);
    Step(std::max(FramesIn(seconds), 1));
    SetKey(key, false);
    Step();
}

void Driver::Type(std::string_view text) {
    if (!Canvas::IsTyping()) throw Failure("no field is taking text");
    _next.TypedText = text;
    Step();
}

Vec2 Driver::Reach(Widget& widget) {
    // Positions must be current before any swipe or point is worked out from them.
    Canvas::LayOut();
    const Ref<Widget> target = widget;
    for (const Ref<ScrollList>& list : ListsAround(widget)) ScrollTo(*target, *list);
    return PointOn(*target);
}

void Driver::ScrollTo(const Widget& widget, ScrollList& list) {
    constexpr float SpringBack = 0.4f;
    for (Ref<const Widget> target = widget; const auto swipe = SwipeTowards(*target, list);) {
        const float before = list.Position();
        DragFrom(swipe->From, swipe->Offset);
        Run(SpringBack);
        // Measured after the spring back, so a list pulled past its end counts as not moved, and
        // the loop cannot swipe for ever. The swipe may also have destroyed the widget, which the
        // next pass would dereference.
        if (!target || std::abs(list.Position() - before) < 1.0f) return;
    }
}

Screen& Driver::Draw() {
    const Vec2i size = Input::Current().ScreenSize();
    if (!_display || _display->Picture.Size() != size) {
        // The old window is let go before its replacement is made, so two are never held at once.
        _display.reset();
        _display = std::make_unique<Display>(size);
    }
    _display->Picture.Draw();
    return _display->Picture;
}

void Driver::Screenshot(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    Draw().SavePng(file);
}

} // namespace Playtest
