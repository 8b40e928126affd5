#pragma once

#include "engine/actors/CharacterAbility.h"
#include "game/config/Forward.h"

namespace Engine {
class AvoidanceAgent;
class CharacterMovement;
class Seeker;
} // namespace Engine

namespace MyScript {

/// Steers a character along the last path that it was given, and round the rest of the crowd. It aims at one waypoint
/// until the next path arrives, so it only gets on while its destination is set again and again.
class CharacterPathfinder2D final : public Engine::CharacterAbility {
public:
    /// Asks for a path to it. Null stops the steering, and leaves the movement input as it is.
    void SetNewDestination(Node* destination);

    Ref<Node> Target;
    float DistanceToWaypointThreshold = 1.0f;

    /// The last path, start first.
    std::vector<Vec2> Waypoints;
    std::size_t NextWaypointIndex = 0;

private:
    void OnCreate() override;
    void Update() override;
    void OnDisable() override;
    void OnDeath() override;
    void OnRevive() override;

    void OnPathFound(std::span<const Vec2> path);
    void MoveController();

    Engine::CharacterMovement* _movement = nullptr;
    Engine::Seeker* _seeker = nullptr;
    Engine::AvoidanceAgent* _agent = nullptr;
};

} // namespace MyScript
