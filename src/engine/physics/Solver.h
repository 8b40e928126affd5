#pragma once

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/ContactTracker.h"

namespace Engine {

/// Moves the bodies among the solid colliders, with Box2D. Triggers never enter its world.
/// The nodes hold the truth: each step copies in what has changed, and copies the result back.
class Solver final : private b2ContactFilter {
public:
    Solver(ColliderIndex& index, ContactTracker& contacts, const LayerMatrix& matrix);

    void Add(Body& body);
    void Remove(Body& body);

    /// The next step makes them anew if the collider is still active and solid.
    void DropFixtures(Collider& collider);

    void Step();

private:
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;

    void CopyIn(Collider& collider);
    void MakeFixtures(Collider& collider, const Affine& frame);
    static void CopyIn(Body& body);
    static void CopyOut(Body& body);
    void ReportCollisions();

    ColliderIndex& _index;
    ContactTracker& _contacts;
    const LayerMatrix& _matrix;
    b2World _world{b2Vec2_zero};
    std::vector<Body*> _bodies;
};

} // namespace Engine
