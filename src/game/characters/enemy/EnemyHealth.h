#pragma once

#include "game/characters/MyCharacterHealth.h"

namespace MyScript {

/// An enemy's health and armour as the run has scaled them, the hits it takes, and what its death pays.
class EnemyHealth final : public MyCharacterHealth {
public:
    void MyInitialization(const CharacterStatsSo& characterStatsSo) override;

    /// In mid-life the enemy keeps the damage it has taken, but never dies of the change.
    void UpdateMaximumHealthStat(bool isInit);
    void UpdateArmorStat();
    void GiveReward() const;

    void Damage(DamageStats& damageStats) override;
    void KnockBack(Vec2 direction, float force) override;
    CharacterStatTable GetCharacterStats() const override;
    bool IsBossOrCommander() const override;
    bool IsBoss() const override;

    float Armor = 0.0f;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDeathEvent() override;

    float FirstBountyMultiplier() const;

    Enemy* _enemy = nullptr;
};

} // namespace MyScript
