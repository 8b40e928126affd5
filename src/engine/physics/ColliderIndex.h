#pragma once

#include <bit>

#include "engine/physics/Box2d.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Physics.h"

namespace Engine {

/// Knows the active colliders, and which of them are near a place.
/// The solids and the triggers of each layer have a tree of their own, which catches up only when it is searched.
/// Thousands of shots that nobody searches for therefore cost nothing here.
class ColliderIndex {
public:
    struct Piece {
        Collider* Owner;
        std::size_t ShapeIndex;
    };

    struct Group {
        std::vector<Collider*> Members;
        float LongestTravel = 0.0f;

        b2DynamicTree Tree;
        std::vector<Piece> PiecesByProxy;
        bool IsTreeStale = false;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteMoved(Collider& collider);
    void NoteReshaped(Collider& collider);

    /// Files colliders anew whose nodes have changed layer.
    void FollowLayers();

    Group& GroupOf(int layer, Collider::Kind kind) { return _groups[kind][layer]; }
    std::span<Group> Groups(Collider::Kind kind) { return _groups[kind]; }

    /// Tells which of two active colliders was switched on first.
    static bool IsOlder(const Collider* first, const Collider* second) { return first->_serial < second->_serial; }

    template <class Visit>
    void ForEach(Collider::Kind kind, Visit&& visit) {
        for (Group& group : _groups[kind]) {
            for (Collider* collider : group.Members) visit(*collider);
        }
    }

    /// Calls `visit(collider, shape)` for every shape that may reach into the area, in no particular order.
    template <class Visit>
    static void Search(Group& group, const Rect& area, Visit&& visit) {
        struct {
            Group& Searched;
            Visit& Found;

            bool QueryCallback(int proxy) {
                const Piece piece = Searched.PiecesByProxy[proxy];
                Found(*piece.Owner, piece.Owner->WorldShapes()[piece.ShapeIndex]);
                return true;
            }
        } callback{group, visit};

        if (group.IsTreeStale) CatchUp(group);
        group.Tree.Query(&callback, ToBox2d(area));
    }

    template <class Visit>
    void Search(ContactFilter filter, const Rect& area, Visit&& visit) {
        for (LayerMask layers = filter.Mask; layers != 0; layers &= layers - 1) {
            const int layer = std::countr_zero(layers);
            Search(GroupOf(layer, Collider::Solid), area, visit);
            if (filter.IncludesTriggers) Search(GroupOf(layer, Collider::Trigger), area, visit);
        }
    }

private:
    Group& GroupOf(const Collider& collider) { return GroupOf(collider._layer, collider._kind); }

    void File(Collider& collider);
    void Unfile(Collider& collider);
    static void CatchUp(Group& group);
    static void PlaceProxies(Group& group, Collider& collider);

    std::array<std::array<Group, LayerCount>, 2> _groups;
    std::uint64_t _lastSerial = 0;
};

} // namespace Engine
