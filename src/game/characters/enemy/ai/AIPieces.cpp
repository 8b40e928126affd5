/*
 * Tests the line to the target, and turns two actions into movement input, one through the path
 * finder and one directly. Both clear that input when their state ends.
 */
#include "game/characters/enemy/ai/AIPieces.h"

#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "game/characters/enemy/ai/CharacterPathfinder2D.h"
#include "game/core/Layers.h"

namespace MyScript {

bool AIDecisionCanSeeTarget::Decide() {
    // Narrower than any body, so that two who lean on the same wall still see each other.
    constexpr float ShotRadius = 0.2f;

    if (!_brain->Target) return false;
    const Vec2 eye = GetNode().Position();
    const Vec2 gap = _brain->Target->Position() - eye;
    // The cast is only as long as the gap, so an obstacle behind the target does not count.
    return !Engine::Physics::CircleCast(eye, ShotRadius, gap, gap.Length(), {Engine::MaskOf(Layers::Obstacle), false});
}

void AIActionPathfinderToTarget2D::PerformAction() {
    _pathfinder.SetNewDestination(_brain->Target);
}

void AIActionPathfinderToTarget2D::OnExitState() {
    _pathfinder.SetNewDestination(nullptr);
    _partner->SetMovement({});
}

void AIActionMoveRandomly::PerformAction() {
    constexpr float Pace = 0.45f;

    if (!_brain->Target) return;
    const Vec2 away = GetNode().Position() - _brain->Target->Position();
    const Vec2 retreat = away.Length() < _comfort ? away.Normalized() : Vec2{};
    // With a comfort of 4, a target 5 away gives a purely sideways input of 0.45. At 3 away the
    // retreat is added, and the input becomes a diagonal of about 0.64.
    _partner->SetMovement((away.Normalized().Perpendicular() * _side + retreat) * Pace);
}

void AIActionMoveRandomly::OnEnterState() {
    _side = Engine::Random::Shared().Value() < 0.5f ? -1.0f : 1.0f;
}

void AIActionMoveRandomly::OnExitState() {
    _partner->SetMovement({});
}

} // namespace MyScript
