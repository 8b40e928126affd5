#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"

namespace Engine {

class Character;
class Controller;
class HealthBar;

/// A character's life. Death switches off its controller and the colliders on its node, and nothing else: the node
/// stays active and the brain keeps its target. A `HealthBar` on the same node is kept up to date.
class Health : public Component {
public:
    float CurrentHealth = 1.0f;
    float MaximumHealth = 1.0f;

    /// Raised by `DamageDisabled`, and by death.
    bool Invulnerable = false;

    /// Refuses hits and `Kill` alike.
    bool ImmuneToDamage = false;

    Signal<> OnHit;
    Signal<> OnDeath;
    Signal<> OnRevive;

    /// Says whether the hit was taken. One that is refused changes nothing.
    bool TakeDamage(float damage);
    void ReceiveHealth(float amount);
    void Revive();

    void DamageDisabled() { Invulnerable = true; }
    void DamageEnabled() { Invulnerable = false; }
    void ResetHealthToMaxHealth() { SetHealth(MaximumHealth); }

    /// `show` also brings up a bar that was hidden.
    void UpdateHealthBar(bool show);

    virtual bool CanTakeDamageThisFrame() const;
    virtual float ComputeDamageOutput(float damage) const { return damage; }
    virtual void Kill();
    virtual void SetHealth(float newValue);

protected:
    void OnCreate() override;

    Controller* _controller = nullptr;

private:
    void SetPhysical(bool isPhysical);

    Character* _character = nullptr;
    HealthBar* _healthBar = nullptr;
};

} // namespace Engine
