/*
 * Sizes and places the widgets below a root node, first all widths and then all heights, because
 * the height of wrapped text and the rows of a grid depend on a settled width. Gather rebuilds the
 * child lists from the nodes. On each axis Measure then works from the leaves up, storing what a
 * widget prefers and the least it can do with, and Arrange works from the top down, dividing the
 * room. Results live in the widgets themselves, so the steps must run in this order.
 */
#include "engine/ui/LayoutPass.h"

namespace Engine {
namespace {

/// A list gives up its room readily, but never so much that nothing is left to drag.
constexpr float ShortestList = 64.0f;

bool IsFlowing(const Widget* widget) {
    return widget->Layout.Anchor == Anchor::None;
}

float Gaps(const Widget& parent, std::size_t count) {
    // Three children have two gaps between them, and one or none has no gap.
    return count > 1 ? parent.Layout.Gap * static_cast<float>(count - 1) : 0.0f;
}

struct Spacing {
    float Lead;
    float Gap;
};

Spacing Justified(const Layout& layout, float spare, std::size_t count) {
    // Overfull content counts as having nothing to spare, so it begins at the start and runs over
    // the end.
    spare = std::max(spare, 0.0f);
    switch (layout.Justify) {
        case Justify::Centre: return {spare * 0.5f, layout.Gap};
        case Justify::End: return {spare, layout.Gap};
        // With 60 to spare, 4 children and a gap of 8, each gap becomes 8 + 60 / 3 = 28. The lower
        // bound avoids dividing by zero for a single child.
        case Justify::SpaceBetween: return {0.0f, layout.Gap + spare / std::max(static_cast<float>(count) - 1, 1.0f)};
        default: return {0.0f, layout.Gap};
    }
}

std::span<Widget* const> GridRow(std::span<Widget* const> cells, std::size_t first, std::size_t columns) {
    // The last row may be short: 7 cells in 3 columns leave 1 for the row that starts at 6.
    return cells.subspan(first, std::min(columns, cells.size() - first));
}

} // namespace

void LayoutPass::Run(Widget& surface, const Node& root, Vec2 size) {
    // Gather clears only the lists of widgets it finds, so the surface's own are cleared here.
    surface._children.clear();
    surface._flowing.clear();
    surface._rect = {{}, size};
    Gather(surface, root);
    for (const bool isVertical : {false, true}) {
        const LayoutPass pass(isVertical);
        pass.Measure(surface);
        pass.Arrange(surface);
    }
}

void LayoutPass::Gather(Widget& parent, const Node& node) {
    for (const Node* child : node.Children()) {
        if (!child->IsActiveInHierarchy()) continue;
        Widget* widget = child->Find<Widget>();
        if (!widget) {
            // A node without a widget is looked through: widgets below it become children of the
            // nearest widget above. A node whose widget is inactive is left out with all that is
            // below it.
            Gather(parent, *child);
        } else if (widget->IsActive()) {
            parent._children.push_back(widget);
            // Anchored widgets are missing from this second list, and so from their parent's
            // measuring and flow.
            if (IsFlowing(widget)) parent._flowing.push_back(widget);
            widget->_children.clear();
            widget->_flowing.clear();
            Gather(*widget, *child);
        }
    }
}

LayoutPass::GridShape LayoutPass::ShapeOf(const Widget& grid) {
    const float width = std::max(grid.ContentRect().Width(), 0.0f);
    if (grid.Layout.Columns > 0) {
        const auto columns = static_cast<std::size_t>(grid.Layout.Columns);
        return {columns, std::max(width - Gaps(grid, columns), 0.0f) / static_cast<float>(columns)};
    }
    // Asks for widths explicitly, because the height pass calls this too.
    const float cell = std::min(LayoutPass(false).Largest(grid._flowing).Preferred, width);
    // One gap is added since n columns have n - 1 gaps: with a width of 320, cells of 100 and a
    // gap of 10, 330 / 110 gives 3. The extra 0.01 saves a column that fits exactly from being
    // lost to rounding.
    const int columns = FloorToInt((width + grid.Layout.Gap + 0.01f) / std::max(cell + grid.Layout.Gap, 1.0f));
    // At least one column, or the loops that step by this number would not advance.
    return {std::max<std::size_t>(std::min<std::size_t>(columns, grid._flowing.size()), 1), cell};
}

void LayoutPass::Measure(Widget& widget) const {
    // Children first, since the parent's extents are built from theirs.
    for (Widget* child : widget._children) Measure(*child);

    const float padding = Of(widget.Layout.Padding.Total());
    const Extent own = _isVertical ? widget.MeasureHeight(widget.ContentRect().Width()) : widget.MeasureWidth();
    const Extent children = MeasureChildren(widget);
    const float preferred = std::max(own.Preferred, children.Preferred) + padding;
    // A list that prefers 500 can be cut to 64, while one that prefers 40 keeps its 40.
    const float least =
        ScrollsAlong(widget) ? std::min(preferred, ShortestList) : std::max(own.Least, children.Least) + padding;
    // Stored before the limits apply, so that Arrange can lay out a list's children at full length
    // in a shorter list.
    At(widget._contentSize) = preferred;

    const auto limited = [&](float length) {
        if (GivenLength(widget) > 0.0f) return GivenLength(widget);
        // The maximum is applied last and so beats the minimum.
        return std::min(std::max(length, Of({widget.Layout.MinWidth, widget.Layout.MinHeight})), MaxLength(widget));
    };
    widget._extents[_isVertical] = {limited(preferred), limited(least)};
}

Extent LayoutPass::MeasureChildren(const Widget& parent) const {
    if (parent.Flow == Flow::Grid) return MeasureGrid(parent);
    return FlowsAlong(parent) ? MeasureLine(parent) : Largest(parent._flowing);
}

Extent LayoutPass::MeasureLine(const Widget& parent) const {
    const float gaps = Gaps(parent, parent._flowing.size());
    Extent total{gaps, gaps};
    float growth = 0.0f;
    float largestShare = 0.0f;
    for (const Widget* child : parent._flowing) {
        total.Least += ExtentOf(*child).Least;
        if (GrowthOf(*child) > 0.0f) {
            growth += GrowthOf(*child);
            largestShare = std::max(largestShare, ExtentOf(*child).Preferred / GrowthOf(*child));
        } else {
            total.Preferred += ExtentOf(*child).Preferred;
        }
    }
    // Makes the line long enough for each growing child to reach its preferred length. One with
    // Grow 1 that prefers 50 and one with Grow 2 that prefers 60 need shares of 50 and 30; the
    // larger, times 3, asks for 150 in all.
    total.Preferred += largestShare * growth;
    return total;
}

Extent LayoutPass::MeasureGrid(const Widget& parent) const {
    const auto& cells = parent._flowing;
    if (cells.empty()) return {};
    if (!_isVertical) {
        const Extent cell = Largest(cells);
        const auto across = [&](float width, std::size_t n) { return width * static_cast<float>(n) + Gaps(parent, n); };
        // Without given columns a grid would like all cells in one row, but can do with a single
        // column.
        if (parent.Layout.Columns <= 0) return {across(cell.Preferred, cells.size()), cell.Preferred};
        const auto columns = static_cast<std::size_t>(parent.Layout.Columns);
        return {across(cell.Preferred, columns), across(cell.Least, columns)};
    }
    const std::size_t columns = ShapeOf(parent).Columns;
    // Each row adds a gap, one too many, so the sum starts one short: 3 rows of 50 with a gap of 8
    // give -8 + 3 * 58 = 166.
    float height = -parent.Layout.Gap;
    for (std::size_t first = 0; first < cells.size(); first += columns)
        height += Largest(GridRow(cells, first, columns)).Preferred + parent.Layout.Gap;
    return {height, height};
}

Extent LayoutPass::Largest(std::span<Widget* const> children) const {
    Extent largest;
    for (const Widget* child : children) {
        largest.Preferred = std::max(largest.Preferred, ExtentOf(*child).Preferred);
        largest.Least = std::max(largest.Least, ExtentOf(*child).Least);
    }
    return largest;
}

void LayoutPass::Arrange(Widget& parent) const {
    // A scrolling parent hands out its whole content length, so its children keep their size and
    // run past its end.
    const float length = std::max(LengthOf(parent), ScrollsAlong(parent) ? Of(parent._contentSize) : 0.0f);
    const Span room{Of(parent.Layout.Padding.Before), std::max(length - Of(parent.Layout.Padding.Total()), 0.0f)};
    if (parent.Flow == Flow::Grid) {
        ArrangeGrid(parent, room);
    } else if (FlowsAlong(parent)) {
        ArrangeLine(parent, room);
    } else {
        for (Widget* child : parent._flowing) Fit(*child, room, parent.Layout.Align);
    }
    for (Widget* child : parent._children) {
        // Anchored children use the parent's own length, not the longer scrolled one. Their
        // padding-free placing is independent of the flow above.
        if (!IsFlowing(child)) PlaceAnchored(*child, LengthOf(parent));
        Arrange(*child);
    }
}

void LayoutPass::ArrangeLine(const Widget& parent, Span room) const {
    const auto& children = parent._flowing;
    const auto spare = [&] {
        float left = room.Length - Gaps(parent, children.size());
        for (const Widget* child : children) left -= LengthOf(*child);
        return left;
    };

    // Only lengths matter for now; the starts are set at the end. Growing children begin at their
    // least, so that Grow can share out all the rest.
    for (Widget* child : children)
        Set(*child, {0.0f, GrowthOf(*child) > 0.0f ? ExtentOf(*child).Least : ExtentOf(*child).Preferred});
    if (const float left = spare(); left >= 0.0f) {
        Grow(children, left);
    } else {
        Shrink(children, -left);
    }

    // The spare room is worked out again, because maximum lengths may have stopped the growing
    // before it was used up.
    const Spacing spacing = Justified(parent.Layout, spare(), children.size());
    float start = room.Start + spacing.Lead;
    for (Widget* child : children) {
        Set(*child, {start, LengthOf(*child)});
        start += LengthOf(*child) + spacing.Gap;
    }
}

void LayoutPass::Grow(std::span<Widget* const> children, float spare) const {
    const auto lengthAt = [&](const Widget& child, float share) {
        return std::clamp(GrowthOf(child) * share, ExtentOf(child).Least, MaxLength(child));
    };
    float growth = Infinity;
    for (const Widget* child : children) {
        if (GrowthOf(*child) <= 0.0f) continue;
        growth = std::min(growth, GrowthOf(*child));
        // What the growing children already hold goes back into the pot, so it is shared by
        // proportion and not merely topped up.
        spare += LengthOf(*child);
    }
    // No child grows, and the room is left for justifying.
    if (growth == Infinity) return;

    // Limits bend the total, so the length of one share is found by halving.
    float low = 0.0f;
    // At this share the child with the smallest factor alone would fill the room, so the answer
    // cannot be higher. With 300 to share between factors 1 and 2, the search runs from 0 to 300
    // and settles at 100, giving 100 and 200. If the second may be at most 150, it settles at 150
    // and both get 150.
    float high = spare / growth;
    for (int step = 0; step < 22; ++step) {
        const float share = (low + high) * 0.5f;
        float total = 0.0f;
        for (const Widget* child : children) total += GrowthOf(*child) > 0.0f ? lengthAt(*child, share) : 0.0f;
        (total > spare ? high : low) = share;
    }
    for (Widget* child : children) {
        // A lone growing child does not push the total over the room, so the upper bound stays
        // where it began and the child gets everything up to its maximum.
        if (GrowthOf(*child) > 0.0f) Set(*child, {0.0f, lengthAt(*child, high)});
    }
}

void LayoutPass::Shrink(std::span<Widget* const> children, float excess) const {
    // First what the children can spare. If that is too little they are squeezed, which beats lying over each other.
    for (const bool isSqueezing : {false, true}) {
        const auto slackOf = [&](const Widget& child) {
            // A given length is not touched, even when squeezing.
            if (GivenLength(child) > 0.0f) return 0.0f;
            return LengthOf(child) - (isSqueezing ? 0.0f : ExtentOf(child).Least);
        };
        float slack = 0.0f;
        for (const Widget* child : children) slack += slackOf(*child);
        // Nothing to take in this round, and no division by zero below.
        if (slack <= 0.0f) continue;

        const float taken = std::min(excess, slack);
        // Each child gives in proportion to its slack. With an excess of 50 and slacks of 100 and
        // 25, they give 40 and 10.
        for (Widget* child : children) Set(*child, {0.0f, LengthOf(*child) - slackOf(*child) * taken / slack});
        // If the first round was enough, the second takes 0 and changes nothing.
        excess -= taken;
    }
}

void LayoutPass::ArrangeGrid(const Widget& parent, Span room) const {
    const auto& cells = parent._flowing;
    const auto [columns, cellWidth] = ShapeOf(parent);
    // The sideways figures count only in the width pass, and the row's top and height only in the
    // height pass. Both are computed in either pass, and Fit is handed the pair that belongs to
    // the axis.
    const float spare = room.Length - cellWidth * static_cast<float>(columns) - Gaps(parent, columns);
    const Spacing spacing = Justified(parent.Layout, spare, columns);

    float top = room.Start;
    for (std::size_t first = 0; first < cells.size(); first += columns) {
        const auto row = GridRow(cells, first, columns);
        const float height = Largest(row).Preferred;
        float left = room.Start + spacing.Lead;
        for (Widget* cell : row) {
            Fit(*cell, _isVertical ? Span{top, height} : Span{left, cellWidth}, parent.Layout.Align);
            left += cellWidth + spacing.Gap;
        }
        top += height + parent.Layout.Gap;
    }
}

void LayoutPass::Fit(Widget& child, Span room, Align align) const {
    align = child.Layout.AlignSelf.value_or(align);
    const float wanted = align == Align::Stretch ? MaxLength(child) : ExtentOf(child).Preferred;
    // A given length may exceed the room: 140 centred in 100 starts 20 before it. Under Stretch, a
    // maximum of 120 in a room of 200 leaves 40 on both sides.
    const float length = GivenLength(child) > 0.0f ? GivenLength(child) : std::min(wanted, room.Length);
    const float lead = align == Align::Start ? 0.0f : align == Align::End ? 1.0f : 0.5f;
    Set(child, {room.Start + (room.Length - length) * lead, length});
}

void LayoutPass::PlaceAnchored(Widget& child, float parentLength) const {
    const Layout& layout = child.Layout;
    // An edge stretches on one axis only: the top and bottom edges in width, the left and right
    // edges in height.
    const bool stretches = layout.Anchor == Anchor::Fill ||
                           layout.Anchor == (_isVertical ? Anchor::LeftEdge : Anchor::TopEdge) ||
                           layout.Anchor == (_isVertical ? Anchor::RightEdge : Anchor::BottomEdge);
    const float room = std::max(parentLength - Of(layout.Margin.Total()), 0.0f);
    const float wanted = stretches ? MaxLength(child) : ExtentOf(child).Preferred;

    // A badge may be larger than what it is pinned to, but a margin is a promise to stay inside.
    const float least = stretches || layout.Margin.IsGiven ? 0.0f : ExtentOf(child).Least;
    const float length = GivenLength(child) > 0.0f ? GivenLength(child) : std::max(std::min(wanted, room), least);
    // In a parent of 200 with margins of 10, a widget 50 wide at the right starts at 10 + 130 =
    // 140 and ends at 190. One larger than its room gets a negative remainder and sticks out on
    // the sides away from its anchor.
    Set(child, {Of(layout.Margin.Before) + (room - length) * Of(PointOf(layout.Anchor)), length});
}

// Writes the current axis only, so the height pass leaves the widths as they are.
void LayoutPass::Set(Widget& widget, Span span) const {
    At(widget._rect.Min) = span.Start;
    At(widget._rect.Max) = span.Start + span.Length;
}

} // namespace Engine
