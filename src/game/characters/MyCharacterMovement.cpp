#include "game/characters/MyCharacterMovement.h"

namespace MyScript {

void MyCharacterMovement::Initialization() {
    MovementForbidden = false;
    SetMovementSpeed(0.0f);
}

void MyCharacterMovement::SetMovementSpeed(float modifierPercentage) {
    const float speed = GetMovementSpeed();
    WalkSpeed = std::max(speed + speed * modifierPercentage / 100.0f, 0.0f);
}

void MyCharacterMovement::OnDeath() {
    MovementForbidden = true;
    ResetInput();
}

} // namespace MyScript
