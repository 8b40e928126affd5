#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// Gives every shown widget its rectangle within its parent. All widths are settled before any height, because a
/// text's height depends on where it wraps. Each axis is measured from the leaves up, then shared out from the root.
class LayoutPass {
public:
    static void Run(Widget& surface, const Node& root, Vec2 size);

private:
    /// A stretch of the axis.
    struct Span {
        float Start;
        float Length;
    };

    struct GridShape {
        std::size_t Columns;
        float CellWidth;
    };

    explicit LayoutPass(bool isVertical) : _isVertical(isVertical) {}

    static void Gather(Widget& parent, const Node& node);
    static GridShape ShapeOf(const Widget& grid);

    void Measure(Widget& widget) const;
    Extent MeasureChildren(const Widget& parent) const;
    Extent MeasureLine(const Widget& parent) const;
    Extent MeasureGrid(const Widget& parent) const;
    Extent Largest(std::span<Widget* const> children) const;

    void Arrange(Widget& parent) const;
    void ArrangeLine(const Widget& parent, Span room) const;
    void ArrangeGrid(const Widget& parent, Span room) const;
    void Grow(std::span<Widget* const> children, float spare) const;
    void Shrink(std::span<Widget* const> children, float excess) const;
    void Fit(Widget& child, Span room, Align align) const;
    void PlaceAnchored(Widget& child, float parentLength) const;

    bool FlowsAlong(const Widget& parent) const { return parent.Flow == (_isVertical ? Flow::Column : Flow::Row); }
    bool ScrollsAlong(const Widget& widget) const {
        return widget.Scrolls() && _isVertical != (widget.Flow == Flow::Row);
    }

    float Of(Vec2 vector) const { return _isVertical ? vector.Y : vector.X; }
    float& At(Vec2& vector) const { return _isVertical ? vector.Y : vector.X; }
    const Extent& ExtentOf(const Widget& widget) const { return widget._extents[_isVertical]; }
    float GivenLength(const Widget& widget) const { return Of({widget.Layout.Width, widget.Layout.Height}); }
    float MaxLength(const Widget& widget) const { return Of({widget.Layout.MaxWidth, widget.Layout.MaxHeight}); }
    float GrowthOf(const Widget& widget) const { return GivenLength(widget) > 0.0f ? 0.0f : widget.Layout.Grow; }
    float LengthOf(const Widget& widget) const { return Of(widget.Size()); }
    void Set(Widget& widget, Span span) const;

    bool _isVertical;
};

} // namespace Engine
