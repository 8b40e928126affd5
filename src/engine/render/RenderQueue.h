#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// What one camera sees in one frame, in the order to draw it.
class RenderQueue {
public:
    /// Draws the active renderers that are on the mask's layers and in view.
    void Paint(Painter& painter, const View& view, LayerMask mask);

    /// Queues one piece of a renderer, as standing at the world's `y`.
    void Add(const Renderer& renderer, float y, int piece = 0);

private:
    /// Ties go to whichever was enabled first, so that equals never swap places from frame to frame.
    struct Rank {
        int Layer;
        int Order;
        float Depth;
        std::uint64_t Sequence;
        int OrderInGroup;
        std::uint64_t SequenceInGroup;

        auto operator<=>(const Rank&) const = default;
    };

    struct Entry {
        struct Rank Rank;
        const Renderer* Source;
        int Piece;
    };

    std::vector<Entry> _entries;
};

} // namespace Engine
