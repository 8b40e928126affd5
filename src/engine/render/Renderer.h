#pragma once

#include <optional>

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace Engine {

class RenderQueue;
class SortingGroup;

/// What one camera shows of the world, and where on the screen.
struct View {
    Affine WorldToScreen;
    Rect Visible;
    float PixelsPerUnit = 1.0f;

    Vec2 ToScreen(Vec2 world) const { return WorldToScreen.Point(world); }
    Rect ToScreen(const Rect& world) const {
        return {ToScreen(Vec2{world.Min.X, world.Max.Y}), ToScreen(Vec2{world.Max.X, world.Min.Y})};
    }
};

/// Places a drawing, whose y axis points down, the right way up in a box of the world.
constexpr Affine Upright(const Rect& box) {
    return {{box.Width(), 0.0f}, {0.0f, -box.Height()}, {box.Min.X, box.Max.Y}};
}

/// Something that cameras draw while it is active, if their mask has its node's layer.
/// Lower sorting layers are drawn first; within a layer, lower orders; within an order, what stands further up.
///
/// A new kind gives its `Bounds` and a `Draw`. One that overrides `OnEnable` or `OnDisable` calls the base's too.
class Renderer : public Component {
public:
    ~Renderer() override;

    int SortingLayer = 0;
    int SortingOrder = 0;

    /// How far above its node's position it stands, for sorting.
    float SortingOffset = 0.0f;

    Color Tint;
    enum Blend Blend = Blend::Normal;

protected:
    explicit Renderer(int sortingLayer = 0, int sortingOrder = 0)
        : SortingLayer(sortingLayer), SortingOrder(sortingOrder) {}

    void OnEnable() override;
    void OnDisable() override;

    /// The node's transform as it is drawn in this frame.
    Affine Placement() const;

    /// The world's rectangle around a rectangle of the node's own space.
    Rect WorldBounds(const Rect& local) const;

private:
    friend class RenderQueue;
    friend class SortingGroup;

    /// A rectangle of the world that it stays inside. It is not drawn when that is out of view.
    virtual Rect Bounds() const = 0;
    virtual void Draw(Painter& painter, const View& view) const = 0;

    /// For a renderer whose pieces sort separately: it queues each, and is then asked to draw each.
    virtual void Enqueue(RenderQueue& queue, const View& view) const;
    virtual void DrawPiece(Painter& painter, const View& view, int) const { Draw(painter, view); }

    const SortingGroup* Group() const;
    void Delist();

    static inline std::vector<Renderer*> _active;
    static inline std::uint64_t _enableCount = 0;

    std::optional<std::size_t> _slot;
    std::uint64_t _sequence = 0;
    mutable Ref<const SortingGroup> _group;
    mutable const Node* _groupFoundUnder = nullptr;
};

/// Sorts the renderers on and under its node as one thing that stands at the node, so that nothing comes between a
/// character's parts. Their own orders then count only among themselves. A part on another sorting layer than the
/// group's, such as a shadow or a health bar, is sorted on its own.
class SortingGroup final : public Component {
public:
    explicit SortingGroup(int sortingLayer = 0, int sortingOrder = 0)
        : SortingLayer(sortingLayer), SortingOrder(sortingOrder) {}

    int SortingLayer;
    int SortingOrder;
    float SortingOffset = 0.0f;

private:
    friend class RenderQueue;

    void OnCreate() override;

    std::uint64_t _sequence = 0;
};

} // namespace Engine
