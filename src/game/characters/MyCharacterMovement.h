#pragma once

#include "engine/actors/CharacterMovement.h"

namespace MyScript {

/// Turns a character's stats into its walking speed.
class MyCharacterMovement : public Engine::CharacterMovement {
public:
    void Initialization();

    /// The speed becomes `GetMovementSpeed`, changed by this percentage, and never less than 0.
    virtual void SetMovementSpeed(float modifierPercentage);
    virtual float GetMovementSpeed() const = 0;

protected:
    void OnDeath() override;
    void OnRevive() override { MovementForbidden = false; }
};

} // namespace MyScript
