#pragma once

#include "engine/scene/Scene.h"

namespace Engine {

/// An empty scene that a test steps by hand, sixty frames to the second.
class TestScene : public Scene {
public:
    TestScene() : Scene(1) {}

    /// What the next frame will be told. Its events are used up by that frame.
    FrameInput Next{.Elapsed = Time::FixedDelta};

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            RunFrame(Next);
            Next = {.Elapsed = Next.Elapsed, .WallClock = Next.WallClock, .ScreenSize = Next.ScreenSize};
        }
    }

    void Run(float seconds) { Step(RoundToInt(seconds / Next.Elapsed)); }
};

} // namespace Engine
