#pragma once

#include <gmock/gmock.h>

#include "playtest/Driver.h"

namespace MyScript {

/// The real game in a fresh temporary folder, started through its barrier and standing at the menu:
///
///     TestGame game;
///     game.Tap("MenuNextButton");
///     game.Run(0.5f);
///     EXPECT_TRUE(game.Sees("Normal"));
///
/// Everything else that it can do is in `Playtest::Driver`. A tap that a player could not make fails the test.
class TestGame : public Playtest::Driver {
public:
    /// `Built` is before the first frame, for a test of start-up or one that lays out save files first.
    enum class Stage { Built, Menu };

    explicit TestGame(Playtest::DriverOptions options = {}, Stage stage = Stage::Menu) : Driver(std::move(options)) {
        if (stage == Stage::Menu) RunToMenu();
    }

    explicit TestGame(Stage stage) : TestGame({}, stage) {}

    /// Quits, calls `whileClosed`, and starts again on the same folder, up to the menu.
    void Restart(const std::function<void()>& whileClosed = {}) {
        Driver::Restart(whileClosed);
        RunToMenu();
    }
};

} // namespace MyScript
