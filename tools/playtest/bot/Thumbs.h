#pragma once

#include "playtest/Driver.h"

namespace Playtest {

/// All that the bot does to the game goes through these two thumbs.
class Thumbs {
public:
    explicit Thumbs(Driver& driver) : _driver(driver) {}

    /// Holds the stick over, in a direction of the world, from the next frame on. Zero lets go of it.
    void Steer(Engine::Vec2 direction);
    void Dash();

    // Gestures let go of the stick, and run the frames that they take. What is hidden or covered is left alone, since
    // a toast will pass and a card will land.

    void Tap(Engine::Widget& widget) { Hold(widget, 0.0f); }
    void Hold(Engine::Widget& widget, float seconds);
    /// False if the HUD lies over that spot.
    bool TapWorld(Engine::Vec2 position);

    /// Whether the last gesture, or reach for the stick, came to nothing, and why.
    bool IsHindered() const { return !_hindrance.empty(); }
    const std::string& Hindrance() const { return _hindrance; }

private:
    Driver& _driver;
    bool _isOnStick = false;
    std::string _hindrance;
};

/// Whether a finger on the widget's middle would land on it, or on a part of it.
bool IsUncovered(const Engine::Widget& widget);

} // namespace Playtest
