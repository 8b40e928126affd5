#pragma once

#include <optional>

#include "engine/scene/Input.h"

namespace Engine {

/// The running scene's clocks. Game time follows the time scale; real time goes on while the game is paused.
class Time {
public:
    static constexpr float FixedDelta = 1.0f / 60.0f;

    /// A longer frame counts as this long, so that a hitch slows the game for a moment instead of skipping it ahead.
    static constexpr float LongestFrame = 0.1f;

    /// Frame times never add up to a duration exactly, so waits count as over when this little is left.
    static constexpr float Tolerance = 1e-4f;

    static float Delta() { return Current()._delta; }
    static double Now() { return Current()._now; }

    /// The frame's length whatever the time scale. It is capped, as `Delta` is; `RealNow` is not.
    static float RealDelta() { return Current()._realDelta; }
    static double RealNow() { return Current()._realNow; }

    static LocalTime WallClock() { return Input::Current().Frame().WallClock; }
    static std::uint64_t FrameCount() { return Current()._frameCount; }

    /// How far this frame lies between the last fixed step and the next, from 0 to 1.
    static float StepProgress() { return Clamp01(Current()._unstepped / FixedDelta); }

    /// A new scale counts from the next frame.
    static float Scale() { return Current()._scale; }
    static void SetScale(float scale);

    /// Each frame closes the share (real frame time × `speed`) of the gap to `target`.
    static void EaseScale(float target, float speed);

    /// The host sleeps to stay under this many frames a second.
    static int FrameRateCap() { return Current()._frameRateCap; }
    static void SetFrameRateCap(int framesPerSecond) { Current()._frameRateCap = framesPerSecond; }

private:
    friend class Scene;

    struct Easing {
        float Target;
        float Speed;
    };

    static Time& Current();

    void BeginFrame(float elapsed);
    bool TakeFixedStep();

    float _delta = 0.0f;
    float _realDelta = 0.0f;
    double _now = 0.0;
    double _realNow = 0.0;
    float _unstepped = 0.0f;
    float _scale = 1.0f;
    std::optional<Easing> _easing;
    std::uint64_t _frameCount = 0;
    int _frameRateCap = 60;
};

} // namespace Engine
