/*
 * Gives the widget tests a scene with a canvas, simulated touches and a matcher for bounds, all in
 * canvas units.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/TestScene.h"
#include "engine/ui/Ui.h"

namespace Engine {

inline Node& AddCanvas(Scene& scene) {
    return scene.Root().Build("Canvas", [](Node& node) {
        node.Add<Localization>();
        node.Add<Canvas>();
    });
}

/// A scene with an empty canvas, and fingers to put on it. Each gesture takes a frame.
struct TestCanvas : TestScene {
    using Phase = PointerEvent::Phase;

    Node& Screen = AddCanvas(*this);

    void Touch(Phase phase, Vec2 point, int finger = 0) {
        // Input is in pixels, so the point is scaled by the factor of the last frame.
        Next.Pointers.push_back({finger, phase, point * Canvas::ScaleFactor()});
        Step();
    }

    void Tap(const Widget& widget) {
        // Lays out recent changes first, so that the finger goes where the widget is now.
        Step();
        Touch(Phase::Down, widget.Bounds().Centre());
        Touch(Phase::Up, widget.Bounds().Centre());
    }
};

MATCHER_P4(IsAt, x, y, width, height, "") {
    const Rect bounds = arg->Bounds();
    *result_listener << fmt::format("at {}, {} and {} by {}", bounds.Min.X, bounds.Min.Y, bounds.Width(),
                                    bounds.Height());
    // Allows 0.05 units for rounding, for the corner and the size apart.
    return Distance(bounds.Min, Vec2(x, y)) < 0.05f && Distance(bounds.Size(), Vec2(width, height)) < 0.05f;
}

} // namespace Engine
