#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/TestScene.h"
#include "engine/host/FolderLock.h"
#include "engine/host/InputTranslator.h"
#include "engine/host/Platform.h"
#include "engine/storage/TemporaryFolder.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using enum PointerEvent::Phase;

/// On a display with two pixels to each of the desktop's units.
FrameInput Translate(std::initializer_list<SDL_Event> events) {
    InputTranslator translator;
    FrameInput frame{.ScreenSize = {2000, 1000}};
    for (const SDL_Event& event : events) translator.Translate(event, {1000, 500}, frame);
    return frame;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x) {
    return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.5f}};
}

TEST(InputTranslator, TheMouseIsAFingerOnlyWhileItsLeftButtonIsHeld) {
    const FrameInput frame = Translate({
        {.motion = {.type = SDL_MOUSEMOTION, .x = 1, .y = 1}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}},
        {.motion = {.type = SDL_MOUSEMOTION, .x = 30, .y = 20}},
        {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}},
        {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}},
    });
    EXPECT_THAT(frame.Pointers, ElementsAre(FieldsAre(0, Down, Vec2{20, 40}), FieldsAre(0, Move, Vec2{60, 40}),
                                            FieldsAre(0, Cancel, Vec2{60, 40})));
}

TEST(InputTranslator, EachTouchKeepsItsNumberUntilItIsLifted) {
    const FrameInput frame = Translate({Finger(SDL_FINGERDOWN, 900, 0.25f), Finger(SDL_FINGERDOWN, 0, 0.75f),
                                        Finger(SDL_FINGERUP, 900, 0.25f), Finger(SDL_FINGERMOTION, 900, 0.5f),
                                        Finger(SDL_FINGERDOWN, 7, 0.0f), Finger(SDL_FINGERMOTION, 0, 1.0f)});
    EXPECT_THAT(frame.Pointers, ElementsAre(FieldsAre(1, Down, Vec2{500, 500}), FieldsAre(2, Down, Vec2{1500, 500}),
                                            FieldsAre(1, Up, Vec2{500, 500}), FieldsAre(1, Down, Vec2{0, 500}),
                                            FieldsAre(2, Move, Vec2{2000, 500})));
}

TEST(InputTranslator, OnlyBackspaceRepeats) {
    const auto repeated = [](SDL_Scancode place) {
        return SDL_Event{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .repeat = 1, .keysym = {place}}};
    };
    EXPECT_THAT(Translate({repeated(SDL_SCANCODE_SPACE), repeated(SDL_SCANCODE_BACKSPACE)}).Keys,
                ElementsAre(FieldsAre(Key::Backspace, true)));
}

TEST(Platform, OpensWebAddressesOnly) {
    TestScene scene;
    std::vector<std::string> opened;
    scene.Root().Add<Platform>().UrlRequested.Connect(scene.Root(), [&](const auto& url) { opened.push_back(url); });

    for (const char* url : {"file:///etc/passwd", "--help", "", "https://a b", "https://example.org/?a=1&b=2"}) {
        Platform::OpenUrl(url);
    }
    EXPECT_THAT(opened, ElementsAre("https://example.org/?a=1&b=2"));
}

TEST(FolderLock, KeepsASecondCopyOutUntilTheFirstEnds) {
    const TemporaryFolder parent;
    const auto folder = parent.Path() / "not/yet/made";

    std::optional<FolderLock> first(folder);
    EXPECT_THROW(FolderLock{folder}, FolderInUse);
    first.reset();
    EXPECT_NO_THROW(FolderLock{folder});
}

} // namespace
} // namespace Engine
