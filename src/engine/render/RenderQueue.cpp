/*
 * Collects the pieces of active renderers that are on the mask's layers and overlap the view,
 * sorts them by rank and draws them in that order. The entries hold plain pointers to the
 * renderers and are rebuilt for each paint.
 */
#include "engine/render/RenderQueue.h"

namespace Engine {

void RenderQueue::Paint(Painter& painter, const View& view, LayerMask mask) {
    _entries.clear();
    for (const Renderer* renderer : Renderer::_active) {
        const bool isOnLayer = (mask & MaskOf(renderer->GetNode().Layer)) != 0;
        if (isOnLayer && renderer->Bounds().Overlaps(view.Visible)) renderer->Enqueue(*this, view);
    }
    std::ranges::sort(_entries, std::less{}, &Entry::Rank);
    for (const Entry& entry : _entries) entry.Source->DrawPiece(painter, view, entry.Piece);
}

void RenderQueue::Add(const Renderer& renderer, float y, int piece) {
    // Depth is negated, so of two pieces a lower y gives the greater depth.
    Rank rank{renderer.SortingLayer, renderer.SortingOrder, -y,
              renderer._sequence,    renderer.SortingOrder, renderer._sequence};
    if (const SortingGroup* group = renderer.Group()) {
        const Node& node = group->GetNode();
        // Members of a group share its order, depth and sequence, so these cannot tell them apart;
        // the rank's last two values keep the renderer's own order and sequence for that. The
        // layer stays the renderer's.
        rank.Order = group->SortingOrder;
        rank.Depth = -(node.Position().Y + node.DrawOffset().Y + group->SortingOffset);
        rank.Sequence = group->_sequence;
    }
    // A position that is not a number has no place in any order, and would derail the sort.
    if (!std::isnan(rank.Depth)) _entries.push_back({rank, &renderer, piece});
}

} // namespace Engine
