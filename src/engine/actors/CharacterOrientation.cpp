/*
 * Turns the model by the sign of its horizontal scale, which is also where the facing is read back
 * from.
 */
#include "engine/actors/CharacterOrientation.h"

namespace Engine {

void CharacterOrientation::FaceDirection(float direction) {
    if (direction == 0.0f) return;
    const Vec2 scale = _character->Model.LocalScale();
    // Keeps the size and changes only the sign: a scale of 1.5 with a direction of -0.3 becomes
    // -1.5.
    _character->Model.SetLocalScale({std::copysign(scale.X, direction), scale.Y});
}

void CharacterOrientation::Update() {
    // Heading nearly straight up or down keeps the old facing, or the model would flutter.
    constexpr float LeastSideways = 0.25f;

    if (!_character->IsNormal()) return;
    const MovementState state = _character->MovementState();
    Vec2 heading;
    if (state == MovementState::Walking) {
        heading = _controller->Walk.Normalized();
    } else if (state == MovementState::Attacking || state == MovementState::CastingAbility) {
        if (const Node* target = _character->Target()) heading = Direction(GetNode().Position(), target->Position());
    }
    // In other states, or without a target, the heading is zero and fails this test, so the facing
    // that `DashStart` chose stands.
    if (std::abs(heading.X) > LeastSideways) FaceDirection(heading.X);
}

} // namespace Engine
