/*
 * Keeps a collider's local shapes, their world copies, its index entry and its solver fixtures in
 * step. Setters throw away what depends on a value only when that value really changes. World
 * shapes are worked out again when next asked for, and moves are merely noted for the index.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

void Collider::SetOffset(Vec2 offset) {
    if (std::exchange(_offset, offset) != offset) Reshape();
}

void Collider::SetIgnoredLayers(LayerMask layers) {
    if (std::exchange(_ignoredLayers, layers) != layers) DropFixtures();
}

void Collider::SetShapes(std::span<const Shape> shapes) {
    if (std::ranges::equal(shapes, _localShapes)) return;
    _localShapes.assign(shapes.begin(), shapes.end());
    Reshape();
}

Rect Collider::Bounds() const {
    const auto shapes = WorldShapes();
    // Starts from the first shape, since a union with the anchor would stretch the bounds of
    // shapes that lie off it.
    Rect bounds = shapes.empty() ? Rect::Around(Anchor(), {}) : shapes.front().Bounds();
    for (const Shape& shape : shapes) bounds = bounds.Union(shape.Bounds());
    return bounds;
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
    // Without shapes the anchor is the answer, as no gap replaces this one.
    Gap closest{.Width = Infinity, .Point = Anchor()};
    for (const Shape& shape : WorldShapes()) {
        const Gap gap = GapBetween(Shape::Circle(point, 0.0f), shape);
        if (gap.Width < closest.Width) closest = gap;
    }
    return closest.Width <= 0.0f ? point : closest.Point;
}

void Collider::OnEnable() {
    _body = GetNode().Find<Body>();
    _sweepStart.reset();
    _travel = {};
    PhysicsWorld::Current().Index.Add(*this);
}

void Collider::OnDisable() {
    DropFixtures();
    PhysicsWorld::Current().Index.Remove(*this);
}

void Collider::OnMoved() {
    _areWorldShapesStale = true;
    // One note is enough until a search brings the proxies up to date, so further moves cost only
    // the flag.
    if (IsActive() && !_areProxiesStale) PhysicsWorld::Current().Index.NoteMoved(*this);
}

std::span<const Shape> Collider::WorldShapes() const {
    if (std::exchange(_areWorldShapesStale, false)) {
        GetNode().WatchTransform();
        Affine frame = GetNode().World();
        // The offset scales and turns with the node: at (5, 0), unturned and with scale 2, an
        // offset of (1, 0) puts the origin at (7, 0).
        frame.Origin = frame.Point(_offset);
        _worldShapes.clear();
        for (const Shape& shape : _localShapes) _worldShapes.push_back(shape.Transformed(frame));
    }
    return _worldShapes;
}

Body* Collider::ActiveBody() const {
    Body* body = _body;
    return body && body->IsActive() ? body : nullptr;
}

bool Collider::MayTouch(const Collider& other) const {
    const bool isIgnored = (_ignoredLayers & MaskOf(other._layer)) || (other._ignoredLayers & MaskOf(_layer));
    return !isIgnored && &GetNode() != &other.GetNode();
}

void Collider::Reshape() {
    _areWorldShapesStale = true;
    DropFixtures();
    if (IsActive()) PhysicsWorld::Current().Index.NoteReshaped(*this);
}

void Collider::DropFixtures() {
    if (_handle) PhysicsWorld::Current().Solids.DropFixtures(*this);
}

void SegmentCollider::SetRadius(float radius) {
    Shape shape = LocalShapes().front();
    shape.Radius = radius;
    SetShape(shape);
}

} // namespace Engine
