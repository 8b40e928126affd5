#pragma once

#include "engine/scene/Node.h"

namespace Engine {

/// Steers round the other active agents nearby. It only advises; its owner does the moving:
///     agent.SetTarget(waypoint, speed, speed);
///     movement.SetMovement(agent.CalculateMovementDelta(position, Time::Delta()).Normalized());
/// The advice turns smoothly, and is exactly zero while the agent has to wait, so that it is safe to normalise.
class AvoidanceAgent final : public Component {
public:
    explicit AvoidanceAgent(float radius = 0.4f) : Radius(radius) {}

    /// In world units, whatever the node's scale.
    float Radius;

    void SetTarget(Vec2 point, float desiredSpeed, float maxSpeed);

    /// How far to move from `position` in this much time.
    Vec2 CalculateMovementDelta(Vec2 position, float deltaTime);
};

} // namespace Engine
