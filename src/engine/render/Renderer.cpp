/*
 * Keeps the active renderers in one shared, unordered list and works out where each stands and
 * which group it sorts with. Enabling appends to the list and takes a sequence number, and both
 * disabling and destruction go through `Delist`.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderQueue.h"

namespace Engine {

Renderer::~Renderer() {
    Delist();
}

void Renderer::OnEnable() {
    if (_slot) return;
    _slot = _active.size();
    _active.push_back(this);
    _sequence = ++_enableCount;
}

void Renderer::OnDisable() {
    Delist();
}

void Renderer::Delist() {
    if (!_slot) return;
    // The last renderer moves into the freed slot: of slots 0 to 4, removing 1 puts 4 there. The
    // last one itself is written over in place, so `_slot` is reset only afterwards.
    _active.back()->_slot = _slot;
    _active[*_slot] = _active.back();
    _active.pop_back();
    _slot.reset();
    _groupFoundUnder = nullptr;
}

Affine Renderer::Placement() const {
    Affine placement = GetNode().World();
    placement.Origin += GetNode().DrawOffset();
    return placement;
}

Rect Renderer::WorldBounds(const Rect& local) const {
    return Placement().Bounds(local);
}

void Renderer::Enqueue(RenderQueue& queue, const View&) const {
    queue.Add(*this, Placement().Origin.Y + SortingOffset);
}

const SortingGroup* Renderer::Group() const {
    if (_groupFoundUnder != GetNode().Parent()) {
        _groupFoundUnder = GetNode().Parent();
        _group = GetNode().FindInParents<SortingGroup>();
    }
    return _group && _group->SortingLayer == SortingLayer ? _group.Get() : nullptr;
}

void SortingGroup::OnCreate() {
    _sequence = ++Renderer::_enableCount;
    // Parts may have looked for a group before this one existed, so they must look again.
    for (const auto& part : GetNode().FindAllInChildren<Renderer>()) part->_groupFoundUnder = nullptr;
}

} // namespace Engine
