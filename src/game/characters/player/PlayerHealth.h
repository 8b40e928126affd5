#pragma once

#include "game/characters/MyCharacterHealth.h"

namespace MyScript {

namespace Events {
struct PlayerOnItemEquippedMaxHealthChanged;
} // namespace Events

/// The hero's health, with the powerups that answer hits, kills and cleared rooms, and the Witch's stacks.
class PlayerHealth final : public MyCharacterHealth {
public:
    void MyInitialization(const CharacterStatsSo& characterStatsSo) override;

    void SetHealth(float newValue) override;
    void ModifyMaximumHealth(float amount) override;
    void SetMaximumHealth(float maximumHealth, bool resetHealth) override;

    /// Works the maximum out from the base health and the stat.
    void UpdateMaximumHealth(bool resetHealth);

    void Damage(DamageStats& damageStats) override;
    void Heal(float amount, Node* healer, bool showEffect, HealingSourceType healingSourceType) override;

    CharacterStatTable GetCharacterStats() const override;
    bool IsBossOrCommander() const override { return false; }
    bool IsBoss() const override { return false; }

    /// How many stacks the Witch gains where her lasting levels would otherwise give her `quantity`.
    static int HandleWitchProgression(int quantity);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDeathEvent() override;

    void OnReviveRequested();
    void OnFloorGenerated();
    void OnItemEquipped(const Events::PlayerOnItemEquippedMaxHealthChanged& change);
    void HealFromPowerup(PowerupType powerup, float healthPerPoint);
    void PublishMaximum() const;

    void HandlePowerupInvulnerable(DamageStats& damageStats);
    void HandlePowerupThornArmor(const DamageStats& damageStats) const;
    void AddWitchStacks() const;

    bool _isPowerupInvulnerableUsed = false;
};

} // namespace MyScript
