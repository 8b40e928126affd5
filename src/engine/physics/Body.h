#pragma once

#include <optional>

#include "engine/scene/Node.h"

class b2Body;

namespace Engine {

/// Moves its node in fixed steps, and lets the solid colliders on that same node push and be pushed:
///     node.Add<CircleCollider>(0.4f);
///     node.Add<Body>().SetVelocity({3.0f, 0.0f});
/// It never turns, slides along walls without friction, passes through none at any speed, and is drawn interpolated.
/// Setting the node's position puts it there at once, meeting nothing on the way. Switching it off stops it.
class Body final : public Component {
public:
    explicit Body(float mass = 1.0f) : _mass(mass) {}

    /// The rate, per second, at which it loses speed.
    float Drag = 0.0f;

    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void AddImpulse(Vec2 impulse) { _velocity += impulse / _mass; }

    /// Travels towards a world position during the next step, as far as walls allow, and then has its velocity back.
    void MoveTo(Vec2 position) { _destination = position; }

    float Mass() const { return _mass; }

private:
    friend class Solver;

    void OnEnable() override;
    void OnDisable() override;
    void ReattachColliders();

    b2Body* _handle = nullptr;
    Vec2 _solvedPosition;
    float _mass;
    Vec2 _velocity;
    std::optional<Vec2> _destination;
};

} // namespace Engine
