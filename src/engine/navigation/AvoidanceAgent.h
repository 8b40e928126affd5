#pragma once

#include "engine/navigation/Crowd.h"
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

    /// What it was last advised to do. One that has stopped asking is taken to stand.
    Vec2 Velocity() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool IsUnderWay() const;
    void Decide(Vec2 position);
    std::optional<int> ChooseSwerve(Vec2 straight, std::span<const Crowd::Neighbour> neighbours) const;
    bool IsFree(Vec2 heading, Vec2 straight, std::span<const Crowd::Neighbour> neighbours) const;

    Vec2 _target;
    float _speed = 0.0f;
    Vec2 _wanted;
    Vec2 _heading;
    int _favouredSide = 1;
    float _timeHeldUp = 0.0f;
    double _decidesAt = 0.0;
    std::uint64_t _lastAskedFrame = 0;
};

} // namespace Engine
