#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Node.h"

class b2Body;

namespace Engine {

class Body;

/// Two solid colliders pressing on each other, as one of them sees it.
struct Collision {
    Collider& Other;
    Vec2 Point;

    /// Away from `Other`.
    Vec2 Normal;
};

/// A shape on its node's layer, which follows the node's position, rotation and scale while it is active:
///     node.Add<CircleCollider>(0.2f, Collider::Trigger);
///
/// A solid one blocks bodies. It is itself pushed about only when there is a `Body` on its own node.
/// A trigger blocks nothing and notices every collider that the layer matrix lets it meet, with or without a body,
/// however the two came to overlap. Its way from step to step is swept, so that nothing slips through at speed;
/// a jump of more than four units counts as being put there.
///
/// The contact hooks of `Component` are called on both nodes' active components once a fixed step is over: first the
/// exits, then the entries in the order they happened, then the stays. Hooks may spawn, pool and move anything.
/// Switching a collider off ends its contacts. The other side gets its exit in the next step, unless the collider has
/// been destroyed by then; its own side hears no more of them, even when it is back on within the same step.
class Collider : public Component {
public:
    enum Kind { Solid, Trigger };

    /// A second node whose components hear of this collider's contacts, such as the weapon that a blade belongs to.
    Ref<Node> ReportTo;

    /// For a shot. A trigger that runs into a solid collider on these layers is put back where it first touched, and
    /// meets nothing beyond. Each such impact is an entry of its own, at which `ClosestPoint` gives the way to bounce.
    LayerMask StoppedBy = 0;

    bool IsTrigger() const { return _kind == Trigger; }

    /// In the node's own space, as all sizes are.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);

    /// Layers that this one collider passes through whatever the matrix says. Queries still find it.
    void SetIgnoredLayers(LayerMask layers);

    // In the world, as the node stands now, whether or not the collider is active.

    Rect Bounds() const;
    Vec2 Centre() const { return Bounds().Centre(); }

    /// A point inside the collider is its own closest.
    Vec2 ClosestPoint(Vec2 point) const;

protected:
    /// A stretch of outline from the second point to the third, with the inside on its left. The first and the last
    /// point say how the outline goes on.
    using Edge = std::array<Vec2, 4>;

    explicit Collider(Kind kind) : _kind(kind) {}

    std::span<const Shape> LocalShapes() const { return _localShapes; }
    void SetShapes(std::span<const Shape> shapes);
    void SetShape(const Shape& shape) { SetShapes({&shape, 1}); }

private:
    friend class Body;
    friend class ColliderIndex;
    friend class ContactTracker;
    friend class Solver;
    friend class TriggerScanner;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    /// When there is one, bodies press on this instead of on the shapes.
    virtual std::span<const Edge> Outline() const { return {}; }

    std::span<const Shape> WorldShapes() const;
    Vec2 Anchor() const { return GetNode().World().Point(_offset); }
    Body* ActiveBody() const;
    bool MayTouch(const Collider& other) const;
    void Reshape();
    void DropFixtures();

    Kind _kind;
    Vec2 _offset;
    LayerMask _ignoredLayers = 0;
    Ref<Body> _body;
    std::vector<Shape> _localShapes;
    mutable std::vector<Shape> _worldShapes;
    mutable bool _areWorldShapesStale = true;

    // Its place in the index. The serial is new each time the collider is switched on, and 0 while it is off.
    std::uint64_t _serial = 0;
    int _layer = 0;
    std::size_t _slot = 0;
    std::vector<int> _proxies;
    bool _areProxiesStale = true;

    // The way it came in this step.
    std::optional<Vec2> _sweepStart;
    Vec2 _travel;

    // What the solver has made of it.
    b2Body* _handle = nullptr;
    Affine _fixtureFrame;
    bool _hearsCollisions = false;
};

class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius, Kind kind = Solid) : Collider(kind) { SetRadius(radius); }

    float Radius() const { return LocalShapes().front().Radius; }
    float WorldRadius() const { return Bounds().Width() * 0.5f; }
    void SetRadius(float radius) { SetShape(Shape::Circle({}, radius)); }
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size, Kind kind = Solid) : Collider(kind) { SetSize(size); }

    Vec2 Size() const { return LocalShapes().front().Bounds().Size(); }
    void SetSize(Vec2 size) { SetShape(Shape::Box(Rect::Around({}, size))); }
};

/// A line with round ends.
class SegmentCollider final : public Collider {
public:
    SegmentCollider(Vec2 from, Vec2 to, float radius, Kind kind = Solid) : Collider(kind) {
        SetShape(Shape::Capsule(from, to, radius));
    }

    float Radius() const { return LocalShapes().front().Radius; }
    void SetRadius(float radius);
    void SetPoints(Vec2 from, Vec2 to) { SetShape(Shape::Capsule(from, to, Radius())); }
};

/// Cells merged into one collider, with no seams to snag on or to enter twice.
/// It blocks from outside only, so a body that is put inside can walk out.
/// The cell (x, y) is the square from (x, y) to (x + 1, y + 1).
class TileCollider final : public Collider {
public:
    explicit TileCollider(std::vector<Vec2i> cells = {}, Kind kind = Solid) : Collider(kind) {
        SetCells(std::move(cells));
    }

    void SetCells(std::vector<Vec2i> cells);

private:
    std::span<const Edge> Outline() const override { return _outline; }

    std::vector<Edge> _outline;
};

} // namespace Engine
