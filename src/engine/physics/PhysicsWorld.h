#pragma once

#include "engine/physics/Solver.h"
#include "engine/physics/TriggerScanner.h"

namespace Engine {

/// The parts behind `Physics`. Only this folder's sources include it, which keeps Box2D from everyone else.
struct PhysicsWorld {
    static PhysicsWorld& Current() { return *Physics::Instance()._world; }

    LayerMatrix Matrix{};
    ColliderIndex Index;
    ContactTracker Contacts;
    Solver Solids{Index, Contacts, Matrix};
    TriggerScanner Triggers{Index, Contacts, Matrix};
};

} // namespace Engine
