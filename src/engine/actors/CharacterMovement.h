#pragma once

#include "engine/actors/CharacterAbility.h"

namespace Engine {

/// Walks a character along its input, and switches it between `Idle` and `Walking`. It stands still, keeping the
/// input for later, while it is not `Normal`, is doing something else, or has a brain that is switched off.
class CharacterMovement : public CharacterAbility {
public:
    /// Units a second at full input. Below 0 counts as 0.
    float WalkSpeed = 0.0f;

    /// How sharply the pace follows the input.
    float Acceleration = 24.0f;
    bool MovementForbidden = false;

    /// An input longer than 1 counts as 1.
    virtual void SetMovement(Vec2 input) { _input = input.ClampedTo(1.0f); }
    Vec2 Movement() const { return _input; }

    /// Lets go of the input and stops dead.
    void ResetInput();

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool CanWalk() const;

    Vec2 _input;
};

} // namespace Engine
