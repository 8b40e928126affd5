/*
 * Sets the walking speed from the stats and blocks movement between death and revival.
 */
#include "game/characters/MyCharacterMovement.h"

#include "game/stats/registries/StatLedger.h"

namespace MyScript {

void MyCharacterMovement::Initialization() {
    MovementForbidden = false;
    SetMovementSpeed(0.0f);
}

void MyCharacterMovement::SetMovementSpeed(float modifierPercentage) {
    const float speed = GetMovementSpeed();
    // Starts from the stat each time, so calls replace one another: 4 at -30 gives 2.8, and -150
    // gives 0.
    WalkSpeed = std::max(AddPercentage(speed, modifierPercentage), 0.0f);
}

void MyCharacterMovement::OnDeath() {
    MovementForbidden = true;
    ResetInput();
}

} // namespace MyScript
