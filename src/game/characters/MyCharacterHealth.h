#pragma once

#include "engine/actors/Health.h"
#include "game/config/characters/CharacterStatsSo.h"
#include "game/core/Interfaces.h"

namespace MyScript {

class MyCharacter;

/// A character's `IDamageable`. A subclass's `Damage` runs its own steps around `TriggerDamage`, which applies the hit,
/// and then this class's `Damage`, which tells of it. `OnDeathEvent` runs before any other listener of `OnDeath`.
class MyCharacterHealth : public Engine::Health, public IDamageable {
public:
    virtual void MyInitialization(const CharacterStatsSo& characterStatsSo);

    // While an invulnerable effect is listed, hits are refused and `Kill` does nothing. Nor does it for the dead.
    bool CanTakeDamageThisFrame() const override;
    float ComputeDamageOutput(float damage) const override;
    void Kill() override;

    bool IsDead() const override { return _isDead; }
    bool CanTarget() const override { return _canTarget; }
    void SetCanTarget(bool can) { _canTarget = can; }

    void Damage(DamageStats& damageStats) override;
    void DamageOverTime(const DamageStats& damageStats, float duration, float interval) override;
    void KnockBack(Vec2 direction, float force) override;

    /// Does nothing at full health, or for the dead.
    void Heal(float amount, Node* healer, bool showEffect, HealingSourceType healingSourceType) override;

    /// Leaves the current health as it is.
    virtual void ModifyMaximumHealth(float amount);
    virtual void SetMaximumHealth(float maximumHealth, bool resetHealth);

    float GetCurrentHpPercentage() const { return CurrentHealth / MaximumHealth * 100.0f; }
    bool IsFullHealth() const { return Engine::Approximately(CurrentHealth, MaximumHealth); }

    /// A shield takes hits before the health does, and lasts until it is broken.
    void CreateShield(float health);
    float CurrentShieldHealth() const { return _currentShieldHealth; }
    float MaximumShieldHealth() const { return _maximumShieldHealth; }

protected:
    void OnCreate() override;

    virtual void OnDeathEvent();

    /// A refused hit is written back into the record as blocked, with no damage.
    bool TriggerDamage(DamageStats& damageStats);

    /// Risky Play makes every hit hurt more, the hero's and the enemies' alike.
    static void HandlePowerupRiskyPlay(DamageStats& damageStats);

    bool CanBeHealed() const { return !_isDead && !IsFullHealth(); }

    MyCharacter* _myCharacter = nullptr;
    bool _isDead = false;

private:
    bool HasInvulnerableEffect() const;

    /// Gives what the shield lets through.
    float DamageShield(float damage);
    void UpdateShieldUI();
    static void HandleLifeSteal(const DamageStats& damageStats);

    bool _canTarget = false;
    float _currentShieldHealth = 0.0f;
    float _maximumShieldHealth = 0.0f;
};

} // namespace MyScript
