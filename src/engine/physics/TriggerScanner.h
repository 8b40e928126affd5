#pragma once

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/ContactTracker.h"

namespace Engine {

/// Finds what each trigger has touched in a step, on its way as well as at its end.
class TriggerScanner {
public:
    TriggerScanner(ColliderIndex& index, ContactTracker& contacts, const LayerMatrix& matrix)
        : _index(index), _contacts(contacts), _matrix(matrix) {}

    /// Before anything moves in a step. A new collider's way begins here, after whoever spawned it has placed it.
    void StartNewcomers();

    /// Before the solver runs. A body's way is only what the solver makes it travel.
    void StartBodies();

    void Scan();

private:
    /// All that one trigger has had to do with one other collider.
    struct Touch {
        Collider* Other;
        float Time = 1.0f;
        bool StartsInside = false;
        bool EndsInside = false;
        bool HasPassed = false;
    };

    void MeasureTravel(ColliderIndex::Group& group);
    void ChooseTargets(int layer);
    void Scan(Collider& trigger);
    void Gather(Collider& trigger);
    void Examine(const Collider& trigger, const Shape& shape, Collider& other, const Shape& otherShape);
    const Touch* FirstStop(const Collider& trigger) const;

    ColliderIndex& _index;
    ContactTracker& _contacts;
    const LayerMatrix& _matrix;
    std::vector<ColliderIndex::Group*> _targets;
    std::vector<Touch> _touches;
};

} // namespace Engine
