#include "engine/actors/Controller.h"

#include "engine/physics/Body.h"
#include "engine/scene/Time.h"

namespace Engine {

void Controller::Impact(Vec2 direction, float force) {
    if (!IsActive()) return;

    // A volley pushes no faster than its strongest hit, or a fan of shots would throw its target across the room.
    const float limit = std::max(_impact.Length(), std::abs(force));
    _impact = (_impact + direction.Normalized() * force).ClampedTo(limit);
}

void Controller::MoveBy(Vec2 offset) {
    _body->MoveTo(GetNode().Position() + offset);
}

void Controller::OnCreate() {
    _body = &GetNode().Get<Body>();
}

void Controller::FixedUpdate() {
    constexpr float Negligible = 0.02f;

    _body->SetVelocity(FreeMovement ? Walk + _impact : Vec2{});
    _impact *= 1.0f - ImpactFalloff * Time::FixedDelta;
    if (_impact.LengthSquared() < Negligible * Negligible) _impact = {};
}

void Controller::OnDisable() {
    Walk = {};
    _impact = {};
    _body->SetVelocity({});
}

} // namespace Engine
