/*
 * Keeps a character's condition and movement state and mirrors both to its animator, if it has
 * one. The fields are the source of truth, so they are stored even without an animator.
 */
#include "engine/actors/Character.h"

#include "engine/actors/AIBrain.h"
#include "engine/animation/Animator.h"

namespace Engine {

void Character::SetCondition(CharacterCondition condition) {
    _condition = condition;
    if (!Animator) return;
    // Both flags are written each time, so going from `Stunned` to `Dead` also clears the stun.
    Animator->SetBool(CharacterParameter::Dead, condition == CharacterCondition::Dead);
    Animator->SetBool(CharacterParameter::Stunned, condition == CharacterCondition::Stunned);
}

void Character::SetMovementState(enum MovementState state) {
    _movementState = state;
    if (Animator) Animator->SetState(state);
}

Node* Character::Target() const {
    return Brain ? Brain->Target.Get() : nullptr;
}

void Character::OnCreate() {
    Animator = Model.Find<class Animator>();
    Brain = GetNode().FindInChildren<AIBrain>();
}

void Character::OnEnable() {
    SetCondition(_condition);
    SetMovementState(_movementState);
}

void Character::OnDisable() {
    // Only the fields are reset here. `OnEnable` passes them to the animator when the character
    // returns.
    _condition = CharacterCondition::Normal;
    _movementState = MovementState::Idle;
}

} // namespace Engine
