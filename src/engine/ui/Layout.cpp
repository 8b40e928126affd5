/*
 * Maps an anchor to the share of free room that goes before the widget on each axis, with a
 * stretching edge counted as its plain side.
 */
#include "engine/ui/Layout.h"

namespace Engine {

Vec2 PointOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::TopLeft: return {0.0f, 0.0f};
        case Anchor::TopRight: return {1.0f, 0.0f};
        case Anchor::BottomLeft: return {0.0f, 1.0f};
        case Anchor::BottomRight: return {1.0f, 1.0f};
        case Anchor::Top:
        case Anchor::TopEdge: return {0.5f, 0.0f};
        case Anchor::Left:
        case Anchor::LeftEdge: return {0.0f, 0.5f};
        case Anchor::Right:
        case Anchor::RightEdge: return {1.0f, 0.5f};
        case Anchor::Bottom:
        case Anchor::BottomEdge: return {0.5f, 1.0f};
        // Centre, Fill and None end here.
        default: return {0.5f, 0.5f};
    }
}

} // namespace Engine
