/*
 * Turns the stored input into the controller's `Walk`, easing towards the wanted velocity each
 * frame. Whatever forbids walking makes the wanted velocity zero but leaves the input, so walking
 * resumes by itself.
 */
#include "engine/actors/CharacterMovement.h"

#include "engine/actors/AIBrain.h"
#include "engine/scene/Time.h"

namespace Engine {

void CharacterMovement::ResetInput() {
    _input = {};
    _controller->Walk = {};
}

void CharacterMovement::Update() {
    constexpr float RestingSpeed = 0.05f;

    const Vec2 wanted = CanWalk() ? _input * std::max(WalkSpeed, 0.0f) : Vec2{};
    Vec2& walk = _controller->Walk;
    walk = Lerp(walk, wanted, Damping(Acceleration, Time::Delta()));
    // Damping only closes in on its goal, so the last 0.05 units a second are snapped.
    if (DistanceSquared(walk, wanted) < RestingSpeed * RestingSpeed) walk = wanted;

    // Follows the wanted velocity, so the character turns `Idle` while it still glides to a halt.
    const auto state = wanted == Vec2{} ? MovementState::Idle : MovementState::Walking;
    if (_character->IsOnFoot() && _character->MovementState() != state) _character->SetMovementState(state);
}

void CharacterMovement::OnDisable() {
    ResetInput();
}

bool CharacterMovement::CanWalk() const {
    const bool isBrainOff = _character->Brain && !_character->Brain->BrainActive;
    return !MovementForbidden && !isBrainOff && _character->IsNormal() && _character->IsOnFoot();
}

} // namespace Engine
