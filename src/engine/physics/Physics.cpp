/*
 * Answers casts and overlap queries from the collider index, and runs the fixed step. Queries
 * search the index by bounds and then test the exact shapes. A collider with several shapes can
 * match more than once, so the callers drop repeats, and they settle ties by age to keep results
 * independent of the order in the trees.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

/// Further than any world is wide.
constexpr float LongestCast = 10'000.0f;

bool IsNearer(const CastHit& first, const CastHit& second) {
    if (first.Distance != second.Distance) return first.Distance < second.Distance;
    return ColliderIndex::IsOlder(first.Collider, second.Collider);
}

/// A collider of several shapes may be reported several times, here and below.
template <class Report>
void Cast(const Shape& shape, Vec2 direction, float distance, ContactFilter filter, Report report) {
    // A negative distance becomes 0 and an infinite one the limit, as infinity times a zero
    // component of the direction would not be a number.
    const float length = std::clamp(distance, 0.0f, LongestCast);
    const Vec2 travel = direction.Normalized() * length;
    PhysicsWorld::Current().Index.Search(filter, shape.Bounds(travel), [&](Collider& collider, const Shape& theirs) {
        const auto impact = Sweep(shape, travel, theirs);
        if (!impact) return;
        // Where the sweep gives no normal, the hit faces back along the cast.
        const Vec2 normal = impact->Normal != Vec2{} ? impact->Normal : -direction.Normalized();
        // The impact is a fraction of the travel: 0.25 of a cast 8 units long is a distance of 2.
        report(CastHit{&collider, impact->Point, normal, impact->Fraction * length});
    });
}

template <class Report>
void FindOverlaps(const Shape& shape, ContactFilter filter, Report report) {
    PhysicsWorld::Current().Index.Search(filter, shape.Bounds(), [&](Collider& collider, const Shape& theirs) {
        if (Overlap(shape, theirs)) report(collider);
    });
}

void ListOverlaps(const Shape& shape, ContactFilter filter, std::vector<Collider*>& found) {
    found.clear();
    FindOverlaps(shape, filter, [&](Collider& collider) { found.push_back(&collider); });
    // Repeats of a collider share its serial, so sorting by age puts them side by side for unique
    // to find.
    std::ranges::sort(found, &ColliderIndex::IsOlder);
    found.erase(std::ranges::unique(found).begin(), found.end());
}

} // namespace

Physics::Physics() : _world(std::make_unique<PhysicsWorld>()) {
    // Until a matrix is set, every layer meets every layer, itself included.
    _world->Matrix.fill(AllLayers);
}

Physics::~Physics() = default;

void Physics::SetLayerMatrix(const std::vector<LayerPair>& pairs) {
    _world->Matrix.fill(0);
    for (const auto& [first, second] : pairs) {
        // Both rows are set to keep the matrix symmetric: the pair (2, 5) adds layer 5 to row 2
        // and layer 2 to row 5. Both numbers must be below LayerCount.
        _world->Matrix[first] |= MaskOf(second);
        _world->Matrix[second] |= MaskOf(first);
    }
    _world->Index.ForEach(Collider::Solid, [this](Collider& collider) { _world->Solids.DropFixtures(collider); });
}

std::optional<CastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, ContactFilter filter) {
    return CircleCast(origin, 0.0f, direction, distance, filter);
}

std::optional<CastHit> Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                           ContactFilter filter) {
    std::optional<CastHit> nearest;
    Cast(Shape::Circle(origin, radius), direction, distance, filter, [&](const CastHit& hit) {
        if (!nearest || IsNearer(hit, *nearest)) nearest = hit;
    });
    return nearest;
}

void Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, ContactFilter filter,
                         std::vector<CastHit>& hits) {
    hits.clear();
    Cast(Shape::Circle(origin, radius), direction, distance, filter, [&](const CastHit& hit) {
        const auto known = std::ranges::find(hits, hit.Collider, &CastHit::Collider);
        if (known == hits.end()) {
            hits.push_back(hit);
        } else if (IsNearer(hit, *known)) {
            *known = hit;
        }
    });
    std::ranges::sort(hits, &IsNearer);
}

void Physics::OverlapCircle(Vec2 centre, float radius, ContactFilter filter, std::vector<Collider*>& found) {
    ListOverlaps(Shape::Circle(centre, radius), filter, found);
}

void Physics::OverlapBox(Vec2 centre, Vec2 size, float degrees, ContactFilter filter, std::vector<Collider*>& found) {
    const Affine placement = Affine::From(centre, degrees, {1.0f, 1.0f});
    ListOverlaps(Shape::Box(Rect::Around({}, size)).Transformed(placement), filter, found);
}

void Physics::OverlapCapsule(Vec2 from, Vec2 to, float radius, ContactFilter filter, std::vector<Collider*>& found) {
    ListOverlaps(Shape::Capsule(from, to, radius), filter, found);
}

Collider* Physics::OverlapCircle(Vec2 centre, float radius, ContactFilter filter) {
    Collider* oldest = nullptr;
    FindOverlaps(Shape::Circle(centre, radius), filter, [&](Collider& collider) {
        // Keeps the collider switched on first, not the nearest; with no match the result stays
        // null.
        if (!oldest || ColliderIndex::IsOlder(&collider, oldest)) oldest = &collider;
    });
    return oldest;
}

void Physics::OnCreate() {
    Scene::Current().On().Physics.Connect(*this, &Physics::Step);
}

// The services are built first, so this runs before any of the game's own fixed updates.
void Physics::FixedUpdate() {
    _world->Triggers.StartNewcomers();
}

void Physics::Step() {
    // Layers come first, so that the solver and the triggers work with colliders filed under their
    // present layer.
    _world->Index.FollowLayers();
    _world->Triggers.StartBodies();
    _world->Solids.Step();
    _world->Triggers.Scan();
    // Comes last, because hooks may move, pool or spawn what the solver and the scan have just
    // worked on.
    _world->Contacts.Dispatch();
}

} // namespace Engine
