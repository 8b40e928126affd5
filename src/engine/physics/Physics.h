#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace Engine {

struct PhysicsWorld;

/// What a query may find: `{mask}` for everything on those layers, `{mask, false}` for the solid colliders only.
struct ContactFilter {
    LayerMask Mask = AllLayers;
    bool IncludesTriggers = true;
};

/// Where a ray or a cast circle first touches a collider.
struct CastHit {
    class Collider* Collider = nullptr;
    Vec2 Point;
    Vec2 Normal;

    /// How far the ray, or the circle's centre, had come.
    float Distance = 0.0f;
};

/// Steps the bodies, reports contacts (see `Collider`) and answers questions about space:
///     if (const auto wall = Physics::Raycast(from, direction, 8.0f, {MaskOf(Obstacle)})) end = wall->Point;
///
/// Queries see every active collider where its node is at that moment, and ignore the layer matrix. They replace what
/// the given list held and name each collider once: casts nearest first, overlaps in the order the colliders were
/// switched on. The pointers are good until the end of the frame.
/// A change of an active collider's `Node::Layer` counts from the next step at the latest.
class Physics final : public Singleton<Physics> {
public:
    struct LayerPair {
        int First;
        int Second;
    };

    Physics();
    ~Physics() override;

    /// From now on only these pairs of layers block or trigger each other. Until it is called, all do.
    void SetLayerMatrix(const std::vector<LayerPair>& pairs);

    // A direction may have any length, and a distance may be `Infinity`. A cast that starts inside a collider hits it
    // at distance 0, and one without a direction finds only those.

    static std::optional<CastHit> Raycast(Vec2 origin, Vec2 direction, float distance, ContactFilter filter);
    static std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                             ContactFilter filter);
    static void CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, ContactFilter filter,
                           std::vector<CastHit>& hits);

    static void OverlapCircle(Vec2 centre, float radius, ContactFilter filter, std::vector<Collider*>& found);
    static void OverlapBox(Vec2 centre, Vec2 size, float degrees, ContactFilter filter, std::vector<Collider*>& found);
    static void OverlapCapsule(Vec2 from, Vec2 to, float radius, ContactFilter filter, std::vector<Collider*>& found);

    // These give the first that would be listed, or null.

    static Collider* OverlapCircle(Vec2 centre, float radius, ContactFilter filter);
    static Collider* OverlapPoint(Vec2 point, ContactFilter filter) { return OverlapCircle(point, 0.0f, filter); }

private:
    friend struct PhysicsWorld;

    void OnCreate() override;
    void FixedUpdate() override;
    void Step();

    std::unique_ptr<PhysicsWorld> _world;
};

} // namespace Engine
