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
/// however the two came to overlap. Its way from step to step is swept, so that nothing slips through at speed.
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
    void SetTrigger(bool isTrigger);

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
    explicit Collider(Kind kind) : _kind(kind) {}

    std::span<const Shape> LocalShapes() const { return _localShapes; }
    void SetShapes(std::span<const Shape> shapes);
    void SetShape(const Shape& shape) { SetShapes({&shape, 1}); }

private:
    friend class Physics;

    Kind _kind;
    Vec2 _offset;
    std::vector<Shape> _localShapes;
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
/// The cell (x, y) is the square from (x, y) to (x + 1, y + 1).
class TileCollider final : public Collider {
public:
    explicit TileCollider(std::vector<Vec2i> cells = {}, Kind kind = Solid) : Collider(kind) {
        SetCells(std::move(cells));
    }

    void SetCells(std::vector<Vec2i> cells);
};

} // namespace Engine
