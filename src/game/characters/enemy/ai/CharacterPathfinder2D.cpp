/*
 * Asks the seeker for a path, keeps the answer as waypoints, and turns the avoidance agent's step
 * towards the next one into movement input every frame. Without a target, Update does nothing.
 */
#include "game/characters/enemy/ai/CharacterPathfinder2D.h"

#include "engine/actors/CharacterMovement.h"
#include "engine/navigation/AvoidanceAgent.h"
#include "engine/navigation/Seeker.h"
#include "engine/scene/Time.h"

namespace MyScript {

void CharacterPathfinder2D::SetNewDestination(Node* destination) {
    Target = destination;
    if (!destination) return;
    _seeker->StartPath(GetNode().Position(), destination->Position(),
                       [this](std::span<const Vec2> path) { OnPathFound(path); });
}

void CharacterPathfinder2D::OnCreate() {
    CharacterAbility::OnCreate();
    _movement = &GetNode().Get<Engine::CharacterMovement>();
    _seeker = &GetNode().Get<Engine::Seeker>();
    _agent = &GetNode().Get<Engine::AvoidanceAgent>();
}

void CharacterPathfinder2D::Update() {
    if (Target && _character->IsNormal() && Engine::Time::Delta() > 0.0f) MoveController();
}

void CharacterPathfinder2D::OnDisable() {
    Target = nullptr;
    // The empty path clears the waypoints, so that a character used again does not set off along
    // an old route.
    OnPathFound({});
}

/// Nobody walks round a corpse, or queues behind one.
void CharacterPathfinder2D::OnDeath() {
    _agent->SetEnabled(false);
}

void CharacterPathfinder2D::OnRevive() {
    _agent->SetEnabled(true);
}

void CharacterPathfinder2D::OnPathFound(std::span<const Vec2> path) {
    Waypoints.assign(path.begin(), path.end());
    // Waypoint 0 is the start of the path, so the search begins at 1 and skips those already
    // reached. With a threshold of 1, and waypoints 1 and 2 lying 0.6 and 1.4 away, the index
    // becomes 2.
    NextWaypointIndex = path.empty() ? 0 : 1;
    while (NextWaypointIndex < path.size() &&
           Distance(GetNode().Position(), path[NextWaypointIndex]) < DistanceToWaypointThreshold)
        ++NextWaypointIndex;
}

void CharacterPathfinder2D::MoveController() {
    // An index past the end means an empty path or one with every waypoint already near, and the
    // character stands still.
    if (NextWaypointIndex >= Waypoints.size()) return _movement->SetMovement({});
    _agent->SetTarget(Waypoints[NextWaypointIndex], _movement->WalkSpeed, _movement->WalkSpeed);
    // Only the direction of the step is kept, so its length, which varies with the frame time,
    // does not reach the input.
    _movement->SetMovement(_agent->CalculateMovementDelta(GetNode().Position(), Engine::Time::Delta()).Normalized());
}

} // namespace MyScript
