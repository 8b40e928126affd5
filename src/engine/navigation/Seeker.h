#pragma once

#include "engine/scene/Node.h"

namespace Engine {

/// Asks `Navigation` for paths:
///     seeker.StartPath(from, to, [this](std::span<const Vec2> path) { Follow(path); });
///
/// The answer comes in a later frame, oldest request first, and later still when many are waiting. It has at least two
/// points and begins at the start. It ends at the goal or, when that is blocked or out of reach, as near as one can
/// walk. Outside every grid it is the straight line.
class Seeker final : public Component {
public:
    /// The points are only good during the call.
    using Callback = std::function<void(std::span<const Vec2> path)>;

    /// How far a straightened stretch of path stays from obstacles.
    float Clearance = 0.4f;

    /// Replaces a request that is still waiting, and keeps its place in the queue. Disabling the seeker drops it.
    void StartPath(Vec2 start, Vec2 goal, Callback onFound);

private:
    friend class Navigation;

    void OnDisable() override { _onFound = nullptr; }

    Vec2 _start;
    Vec2 _goal;
    Callback _onFound;
    bool _isQueued = false;
};

} // namespace Engine
