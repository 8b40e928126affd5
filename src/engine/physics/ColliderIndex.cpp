/*
 * Files active colliders by layer and kind, and brings the search tree of each group up to date
 * lazily. Changes only mark the collider and its group stale; the next search runs CatchUp, which
 * places the proxies of stale members. A collider holds its own layer, slot and proxies, so
 * removing it needs no lookup.
 */
#include "engine/physics/ColliderIndex.h"

namespace Engine {

void ColliderIndex::Add(Collider& collider) {
    collider._serial = ++_lastSerial;
    File(collider);
}

void ColliderIndex::Remove(Collider& collider) {
    collider._serial = 0;
    Unfile(collider);
}

void ColliderIndex::NoteMoved(Collider& collider) {
    collider._areProxiesStale = true;
    GroupOf(collider).IsTreeStale = true;
}

void ColliderIndex::NoteReshaped(Collider& collider) {
    // Proxies belong to the tree of the layer it is filed under, so this must run before _layer
    // changes.
    for (const int proxy : collider._proxies) GroupOf(collider).Tree.DestroyProxy(proxy);
    collider._proxies.clear();
    NoteMoved(collider);
}

void ColliderIndex::FollowLayers() {
    for (auto& groups : _groups) {
        for (Group& group : groups) {
            // Backwards, because Unfile fills the gap with the last member, which has then been
            // visited already.
            for (std::size_t slot = group.Members.size(); slot-- > 0;) {
                Collider& collider = *group.Members[slot];
                if (collider._layer == collider.GetNode().Layer) continue;
                Unfile(collider);
                File(collider);
                collider.DropFixtures();
            }
        }
    }
}

void ColliderIndex::File(Collider& collider) {
    collider._layer = collider.GetNode().Layer;
    auto& members = GroupOf(collider).Members;
    collider._slot = members.size();
    members.push_back(&collider);
    NoteMoved(collider);
}

void ColliderIndex::Unfile(Collider& collider) {
    NoteReshaped(collider);
    auto& members = GroupOf(collider).Members;
    members.back()->_slot = collider._slot;
    members[collider._slot] = members.back();
    members.pop_back();
}

void ColliderIndex::CatchUp(Group& group) {
    group.IsTreeStale = false;
    for (Collider* collider : group.Members) {
        if (std::exchange(collider->_areProxiesStale, false)) PlaceProxies(group, *collider);
    }
}

void ColliderIndex::PlaceProxies(Group& group, Collider& collider) {
    const auto shapes = collider.WorldShapes();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const b2AABB bounds = ToBox2d(shapes[i].Bounds());
        // Proxies exist for all shapes or for none, as a change of shapes clears them first.
        if (i < collider._proxies.size()) {
            group.Tree.MoveProxy(collider._proxies[i], bounds, ToBox2d(collider._travel));
            continue;
        }
        const int proxy = collider._proxies.emplace_back(group.Tree.CreateProxy(bounds, nullptr));
        // Proxy numbers index this table: number 5 needs a size of at least 6.
        if (std::ssize(group.PiecesByProxy) <= proxy) group.PiecesByProxy.resize(proxy + 1);
        group.PiecesByProxy[proxy] = {&collider, i};
    }
}

} // namespace Engine
