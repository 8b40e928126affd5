/*
 * Carries a character through a dash, one fixed step at a time. `DashStart` settles the direction
 * once, and `FixedUpdate` then moves by the share of the distance that each step adds. Both the
 * start and each way of ending go through `SetDashing`, which keeps free movement, ignored layers
 * and invulnerability in step with the flag.
 */
#include "engine/actors/CharacterDash.h"

#include "engine/actors/CharacterMovement.h"
#include "engine/actors/CharacterOrientation.h"
#include "engine/base/Ease.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

/// The share of the distance covered. The dash slows down but is still moving when it ends, so it runs into the walk.
float Covered(float progress) {
    // Halfway through the time this gives 0.4 * 0.5 + 0.6 * 0.75 = 0.65 of the distance.
    return Lerp(progress, Eased(Ease::OutQuad, progress), 0.6f);
}

} // namespace

void CharacterDash::DashStart() {
    Cooldown.Start();
    _direction = ChooseDirection();
    _progress = 0.0f;
    GetNode().Get<CharacterOrientation>().FaceDirection(_direction.X);
    _character->SetMovementState(MovementState::Dashing);
    SetDashing(true);
}

void CharacterDash::DashStop() {
    SetDashing(false);
    if (_character->MovementState() == MovementState::Dashing) _character->SetMovementState(MovementState::Idle);
}

void CharacterDash::FixedUpdate() {
    if (!_isDashing) return;
    // Tested before moving, so the step that reaches 1 still moves and the dash ends one step
    // later.
    if (_progress >= 1.0f || !_character->IsNormal()) return DashStop();

    const float before = _progress;
    // A duration shorter than one fixed step counts as one step, which also avoids dividing by
    // zero.
    _progress = std::min(_progress + Time::FixedDelta / std::max(DashDuration, Time::FixedDelta), 1.0f);
    if (_progress > 1.0f - Time::Tolerance) _progress = 1.0f;
    // Moving by differences makes the steps add up to `DashDistance`, however many there are.
    _controller->MoveBy(_direction * (DashDistance * (Covered(_progress) - Covered(before))));
}

void CharacterDash::Update() {
    Cooldown.Advance(Time::Delta());
    UpdateDashBar();
}

void CharacterDash::OnDisable() {
    // Leaves the movement state alone, unlike `DashStop`.
    if (_isDashing) SetDashing(false);
    Cooldown.Finish();
}

void CharacterDash::OnDeath() {
    if (_isDashing) DashStop();
}

Vec2 CharacterDash::ChooseDirection() const {
    const Node* target = _character->Target();
    const Vec2 direction = target ? Direction(GetNode().Position(), target->Position())
                                  : GetNode().Get<CharacterMovement>().Movement().Normalized();
    return direction != Vec2{} ? direction : GetNode().Get<CharacterOrientation>().Facing();
}

void CharacterDash::SetDashing(bool isDashing) {
    _isDashing = isDashing;
    _controller->FreeMovement = !isDashing;
    if (PassesThrough != 0) GetNode().Get<Collider>().SetIgnoredLayers(isDashing ? PassesThrough : 0);
    // `Health::Kill` has made a dead character invulnerable, and the end of its dash must not undo
    // that.
    if (InvincibleWhileDashing && _character->Condition() != CharacterCondition::Dead)
        _health->Invulnerable = isDashing;
}

} // namespace Engine
