#pragma once

#include <optional>

#include "engine/base/Rect.h"

namespace Engine {

/// Room on four sides, written as 8, as {sides, top and bottom} or as {left, top, right, bottom}.
struct Insets {
    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float x, float y) : Insets(x, y, x, y) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : Before{left, top}, After{right, bottom}, IsGiven(true) {}

    constexpr Vec2 Total() const { return Before + After; }
    constexpr Rect Inside(const Rect& rect) const { return {rect.Min + Before, rect.Max - After}; }

    Vec2 Before;
    Vec2 After;

    /// The theme's pieces bring their own padding unless one is given.
    bool IsGiven = false;
};

/// Where a widget sits in its parent's whole rectangle, padding included. An anchored widget takes no room from its
/// siblings, and does not make its parent larger. The edges and `Fill` stretch.
enum class Anchor {
    None,
    TopLeft,
    Top,
    TopRight,
    Left,
    Centre,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    TopEdge,
    LeftEdge,
    RightEdge,
    BottomEdge,
    Fill,
};

/// From (0, 0) for the top left corner to (1, 1) for the bottom right. Without an anchor it is the centre.
Vec2 PointOf(Anchor anchor);

/// `Stretch` centres whatever has a size of its own.
enum class Align { Start, Centre, End, Stretch };

enum class Justify { Start, Centre, End, SpaceBetween };

/// How a widget arranges the children that have no anchor. A stack lays them over one another.
enum class Flow { Stack, Row, Column, Grid };

/// Where a widget is, how large it is, and how it treats its children, in canvas units. Name the options in this order.
/// A widget is as large as its content unless told otherwise. Where room is short, texts wrap or shrink and lists
/// scroll; a given `Width` or `Height` always holds.
struct Layout {
    enum Anchor Anchor = Anchor::None;

    /// Moves the widget from where it would be, with y down. Its siblings do not notice.
    Vec2 Offset;

    /// Keeps an anchored widget away from its parent's sides.
    Insets Margin;

    float Width = 0.0f;
    float Height = 0.0f;
    float MinWidth = 0.0f;
    float MinHeight = 0.0f;
    float MaxWidth = Infinity;
    float MaxHeight = Infinity;

    /// Siblings that grow share, in proportion, the length of the row or column that the others leave.
    float Grow = 0.0f;

    /// Overrides the parent's `Align` for this widget.
    std::optional<enum Align> AlignSelf;

    Insets Padding;
    float Gap = 8.0f;

    /// Places the children along a row or column, and the cells along a grid's rows.
    enum Justify Justify = Justify::Start;

    /// Places the children across a row or column, and both ways in a stack or a grid's cell.
    enum Align Align = Align::Stretch;

    /// A grid's equal columns. With none given it has as many as fit, each as wide as the widest child.
    int Columns = 0;

    /// What the node's scale and rotation turn about, from (0, 0) to (1, 1). By default the anchor, or the centre.
    std::optional<Vec2> Pivot;
};

} // namespace Engine
