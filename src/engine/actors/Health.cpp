/*
 * Takes hits and healing, and carries a character through death and revival. `TakeDamage` lowers
 * the health and calls `Kill` when none is left; `Revive` undoes what `Kill` switched off. Changes
 * to the health go through `SetHealth`, which keeps the bar in step.
 */
#include "engine/actors/Health.h"

#include "engine/actors/Character.h"
#include "engine/actors/Controller.h"
#include "engine/actors/HealthBar.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

namespace Engine {

bool Health::TakeDamage(float damage) {
    if (!CanTakeDamageThisFrame()) return false;

    SetHealth(CurrentHealth - ComputeDamageOutput(damage));
    OnHit.Emit();
    if (_character->Animator) _character->Animator->SetTrigger(CharacterParameter::Damage);
    // `SetHealth` has refreshed the bar without showing it; this call brings it up.
    UpdateHealthBar(true);
    if (CurrentHealth <= 0.0f) {
        CurrentHealth = 0.0f;
        Kill();
    }
    return true;
}

void Health::ReceiveHealth(float amount) {
    // Healing stops at the maximum: 8 of 10 plus 5 gives 10.
    SetHealth(std::min(CurrentHealth + amount, MaximumHealth));
    UpdateHealthBar(true);
}

void Health::Revive() {
    if (_character->Animator) _character->Animator->Reset();
    _character->SetCondition(CharacterCondition::Normal);
    _character->SetMovementState(MovementState::Idle);
    SetPhysical(true);
    DamageEnabled();
    ResetHealthToMaxHealth();
    OnRevive.Emit();
}

void Health::UpdateHealthBar(bool show) {
    if (_healthBar) _healthBar->UpdateBar(CurrentHealth, 0.0f, MaximumHealth, show);
}

bool Health::CanTakeDamageThisFrame() const {
    // Having no health left refuses further hits, so a dead character does not emit `OnHit`.
    return !Invulnerable && !ImmuneToDamage && IsActive() && CurrentHealth > 0.0f;
}

void Health::Kill() {
    // The test for `Dead` keeps a second call from emitting `OnDeath` again.
    if (ImmuneToDamage || _character->Condition() == CharacterCondition::Dead) return;

    // Comes before the signal, since listeners look at it: a dash that ends on death leaves
    // `Invulnerable` alone only if it finds `Dead`.
    _character->SetCondition(CharacterCondition::Dead);
    SetHealth(0.0f);
    DamageDisabled();
    SetPhysical(false);
    OnDeath.Emit();
}

void Health::SetHealth(float newValue) {
    CurrentHealth = newValue;
    UpdateHealthBar(false);
}

void Health::OnCreate() {
    _character = &GetNode().Get<Character>();
    _controller = &GetNode().Get<Controller>();
    _healthBar = GetNode().Find<HealthBar>();
}

void Health::SetPhysical(bool isPhysical) {
    _controller->SetEnabled(isPhysical);
    // Goes through all the components because a node may hold several colliders, of differing
    // types.
    for (const auto& component : GetNode().Components()) {
        if (dynamic_cast<Collider*>(component.get())) component->SetEnabled(isPhysical);
    }
}

} // namespace Engine
