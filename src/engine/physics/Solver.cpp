/*
 * Runs a Box2D world in which each body has a dynamic Box2D body, and each solid collider without
 * an active body has a static one of its own. Step copies bodies and colliders in, restores the
 * masses, lets Box2D move everything, then writes positions back to the nodes and hands touching
 * pairs to the ContactTracker. Fixtures are made lazily: Add and DropFixtures make none, and the
 * next Step fills in whatever collider has no handle. Each fixture carries a pointer to its
 * collider, which is how filtering, dropping and reporting find their way back.
 */
#include "engine/physics/Solver.h"

#include "engine/scene/Time.h"

namespace Engine {
namespace {

// Nothing is stacked in a top-down world, so a few passes settle it.
constexpr int VelocityIterations = 4;
constexpr int PositionIterations = 3;

/// Box2D cannot make a polygon or an edge that is thinner than this.
constexpr float SmallestFeature = 2.0f * b2_linearSlop;

Collider& OwnerOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

/// Gives a Box2D body the fixtures of one collider.
struct FixtureMaker {
    b2Body& Handle;
    Collider& Owner;

    // Box2D clones the shape, so callers may pass a local one. The density stays at zero, which
    // leaves the mass to Step.
    void Make(const b2Shape& shape) const {
        b2FixtureDef definition;
        definition.shape = &shape;
        definition.friction = 0.0f;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&Owner);
        Handle.CreateFixture(&definition);
    }

    void MakeCircle(Vec2 centre, float radius) const {
        b2CircleShape circle;
        circle.m_p = ToBox2d(centre);
        circle.m_radius = radius;
        Make(circle);
    }

    void MakeBox(const std::array<Vec2, 4>& corners) const {
        const Vec2 along = corners[1] - corners[0];
        const Vec2 across = corners[3] - corners[0];
        // The cross product is the area, and area divided by the longer side is the width: sides
        // of 2 and 1 at a right angle give 2 / 2 = 1. Too thin a box is left out.
        if (std::abs(Cross(along, across)) <= SmallestFeature * std::max(along.Length(), across.Length())) return;

        const std::array points{ToBox2d(corners[0]), ToBox2d(corners[1]), ToBox2d(corners[2]), ToBox2d(corners[3])};
        b2PolygonShape polygon;
        polygon.Set(points.data(), points.size());
        Make(polygon);
    }

    // Only the stretch between the middle two points is solid. The outer two tell Box2D how the
    // outline goes on, so that bodies do not catch on the joints.
    void MakeEdge(const std::array<Vec2, 4>& points) const {
        if (Distance(points[1], points[2]) < SmallestFeature) return;
        b2EdgeShape edge;
        edge.SetOneSided(ToBox2d(points[0]), ToBox2d(points[1]), ToBox2d(points[2]), ToBox2d(points[3]));
        Make(edge);
    }

    void MakeShape(const Shape& shape) const {
        if (shape.Count == 4) return MakeBox(shape.Points);
        const Vec2 from = shape.Points[0];
        MakeCircle(from, shape.Radius);
        if (shape.Count == 1) return;

        const Vec2 to = shape.Points[1];
        // Without the minimum, a segment of zero radius would give a box with no width, which
        // MakeBox would leave out.
        const Vec2 side = Direction(from, to).Perpendicular() * std::max(shape.Radius, SmallestFeature);
        MakeCircle(to, shape.Radius);
        MakeBox({from - side, to - side, to + side, from + side});
    }
};

} // namespace

Solver::Solver(ColliderIndex& index, ContactTracker& contacts, const LayerMatrix& matrix)
    : _index(index), _contacts(contacts), _matrix(matrix) {
    _world.SetContactFilter(this);
    _world.SetAllowSleeping(false);
}

// The body starts without fixtures; its colliders add theirs in the next step. Rotation is fixed
// because it is baked into those fixtures.
void Solver::Add(Body& body) {
    body._solvedPosition = body.GetNode().Position();
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.fixedRotation = true;
    definition.position = ToBox2d(body._solvedPosition);
    body._handle = _world.CreateBody(&definition);
    _bodies.push_back(&body);
}

// Destroying the body frees its fixtures too, so colliders that hold this handle must go through
// DropFixtures first.
void Solver::Remove(Body& body) {
    _world.DestroyBody(std::exchange(body._handle, nullptr));
    std::erase(_bodies, &body);
}

void Solver::DropFixtures(Collider& collider) {
    b2Body* handle = std::exchange(collider._handle, nullptr);
    if (!handle) return;
    // A static body was made for this collider alone and goes whole. A dynamic one may be shared,
    // so only the collider's own fixtures are taken from it.
    if (handle->GetType() == b2_staticBody) return _world.DestroyBody(handle);

    for (b2Fixture* next = handle->GetFixtureList(); next;) {
        // The next fixture is fetched first, because destroying this one frees it.
        b2Fixture* fixture = std::exchange(next, next->GetNext());
        if (&OwnerOf(*fixture) == &collider) handle->DestroyFixture(fixture);
    }
}

void Solver::Step() {
    for (Body* body : _bodies) CopyIn(*body);
    _index.ForEach(Collider::Solid, [this](Collider& collider) { CopyIn(collider); });
    // This must follow the colliders' copy, which may drop fixtures.
    for (Body* body : _bodies) {
        // Box2D works the mass out anew whenever a fixture goes.
        const b2MassData mass{body->_mass, b2Vec2_zero, 0.0f};
        if (body->_handle->GetMass() != mass.mass) body->_handle->SetMassData(&mass);
    }

    _world.Step(Time::FixedDelta, VelocityIterations, PositionIterations);

    for (Body* body : _bodies) CopyOut(*body);
    ReportCollisions();
}

bool Solver::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    const Collider& one = OwnerOf(*first);
    const Collider& other = OwnerOf(*second);
    // Only the first collider's row is read and Box2D picks the order, so the matrix must hold
    // each pair both ways.
    return (_matrix[one._layer] & MaskOf(other._layer)) && one.MayTouch(other);
}

void Solver::CopyIn(Collider& collider) {
    // Box2D's bodies only ever shift, so rotation and scale are baked into the fixtures.
    const Affine& world = collider.GetNode().World();
    const Affine& frame = collider._fixtureFrame;
    // Only the axes are compared, since a mere shift moves the Box2D body and leaves its fixtures
    // as they are.
    if (frame.AxisX != world.AxisX || frame.AxisY != world.AxisY) DropFixtures(collider);

    if (!collider._handle) {
        MakeFixtures(collider, {world.AxisX, world.AxisY, world.Vector(collider._offset)});
    } else if (!collider.ActiveBody() && FromBox2d(collider._handle->GetPosition()) != world.Origin) {
        collider._handle->SetTransform(ToBox2d(world.Origin), 0.0f);
    }
    // Kept for ReportCollisions, which can then pass over contacts nobody listens to.
    collider._hearsCollisions = ContactTracker::HearsCollisions(collider);
}

void Solver::MakeFixtures(Collider& collider, const Affine& frame) {
    b2BodyDef fixedInPlace;
    fixedInPlace.position = ToBox2d(collider.GetNode().Position());
    const Body* body = collider.ActiveBody();
    // A body definition is static unless told otherwise, so a collider without an active body
    // stays where its node puts it.
    collider._handle = body ? body->_handle : _world.CreateBody(&fixedInPlace);
    collider._fixtureFrame = frame;

    const FixtureMaker maker{*collider._handle, collider};
    for (Collider::Edge edge : collider.Outline()) {
        for (Vec2& point : edge) point = frame.Point(point);
        // A one-sided edge blocks on the right of its direction. Mirroring swaps the sides, and
        // reversing the points turns the blocking side outwards again.
        if (Cross(frame.AxisX, frame.AxisY) < 0.0f) std::ranges::reverse(edge);
        maker.MakeEdge(edge);
    }
    // An outline replaces the shapes; making both would put solid boxes behind the edges.
    if (!collider.Outline().empty()) return;
    for (const Shape& shape : collider.LocalShapes()) maker.MakeShape(shape.Transformed(frame));
}

void Solver::CopyIn(Body& body) {
    const Vec2 position = body.GetNode().Position();
    if (position != body._solvedPosition) body._handle->SetTransform(ToBox2d(position), 0.0f);

    // The speed that covers the way in one step: 0.5 units in a step of 0.02 seconds needs 25 per
    // second. Damping is off below, as it would make the body fall short.
    const Vec2 velocity = body._destination ? (*body._destination - position) / Time::FixedDelta : body._velocity;
    body._handle->SetLinearVelocity(ToBox2d(velocity));
    body._handle->SetLinearDamping(body._destination ? 0.0f : body.Drag);
}

void Solver::CopyOut(Body& body) {
    // A destination lasts for one step, and the speed it took does not overwrite the body's own
    // velocity.
    if (!std::exchange(body._destination, std::nullopt)) body._velocity = FromBox2d(body._handle->GetLinearVelocity());
    body.GetNode().SetPosition(FromBox2d(body._handle->GetPosition()));
    // Read back from the node, so that rounding in SetPosition does not look like a move from
    // outside in the next step.
    body._solvedPosition = body.GetNode().Position();
}

void Solver::ReportCollisions() {
    for (b2Contact* contact = _world.GetContactList(); contact; contact = contact->GetNext()) {
        // The list also holds pairs whose bounds merely overlap.
        if (!contact->IsTouching()) continue;
        Collider& first = OwnerOf(*contact->GetFixtureA());
        Collider& second = OwnerOf(*contact->GetFixtureB());
        if (!first._hearsCollisions && !second._hearsCollisions) continue;

        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // The normal points from the first fixture to the second, so the colliders must keep this
        // order. There is one contact for each pair of fixtures, so the same two colliders can be
        // added several times in a step.
        _contacts.AddCollision(first, second, FromBox2d(manifold.points[0]), FromBox2d(manifold.normal));
    }
}

} // namespace Engine
