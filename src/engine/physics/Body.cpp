/*
 * Enters the body with the solver while it is on, and makes its node's colliders drop their
 * fixtures on either change.
 */
#include "engine/physics/Body.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

void Body::OnEnable() {
    GetNode().Interpolate();
    PhysicsWorld::Current().Solids.Add(*this);
    ReattachColliders();
}

void Body::OnDisable() {
    _velocity = {};
    _destination.reset();
    ReattachColliders();
    PhysicsWorld::Current().Solids.Remove(*this);
}

void Body::ReattachColliders() {
    for (const auto& component : GetNode().Components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get())) {
            // A collider switched on before this body was added found none itself.
            collider->_body = this;
            collider->DropFixtures();
        }
    }
}

} // namespace Engine
