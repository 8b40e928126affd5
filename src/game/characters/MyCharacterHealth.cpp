/*
 * Stands between incoming hits and the engine's health, adding a shield, invulnerability, life
 * steal and the events that tell of them. A hit passes through `TriggerDamage`, where the shield
 * takes its part first, and then through `Damage`, which announces the result and heals the
 * dealer. The `DamageStats` record is shared along that path, so what one step writes into it the
 * next one reads.
 */
#include "game/characters/MyCharacterHealth.h"

#include "engine/actors/Controller.h"
#include "engine/actors/HealthBar.h"
#include "game/characters/MyCharacter.h"
#include "game/characters/MyStatusEffect.h"
#include "game/core/effects/EffectManager.h"
#include "game/core/events/PlayerEvents.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/progression/powerups/PowerupManager.h"
#include "game/stats/damage/DamageManager.h"
#include "game/stats/registries/BuffRegistry.h"

namespace MyScript {

void MyCharacterHealth::MyInitialization(const CharacterStatsSo&) {
    _isDead = false;
    _canTarget = true;
    UpdateShieldUI();
}

bool MyCharacterHealth::CanTakeDamageThisFrame() const {
    return !HasInvulnerableEffect() && Health::CanTakeDamageThisFrame();
}

float MyCharacterHealth::ComputeDamageOutput(float damage) const {
    return HasInvulnerableEffect() ? 0.0f : Health::ComputeDamageOutput(damage);
}

// The check of `_isDead` keeps a second call from running the death again.
void MyCharacterHealth::Kill() {
    if (!_isDead && !HasInvulnerableEffect()) Health::Kill();
}

void MyCharacterHealth::Damage(DamageStats& damageStats) {
    OnTakeDamage.Emit(damageStats, CurrentHealth, MaximumHealth);
    Events::DamageTextCreateDamageText::Trigger(damageStats, _myCharacter->GetPosition());
    HandleLifeSteal(damageStats);
}

void MyCharacterHealth::DamageOverTime(const DamageStats& damageStats, float duration, float interval) {
    _myCharacter->GetMyStatusEffect().AddDamageOvertimeStatusEffect(
        duration, damageStats.DealerTransform, damageStats.FinalDamage, interval, damageStats.DealerLifeSteal,
        damageStats.TargetType);
}

void MyCharacterHealth::KnockBack(Vec2 direction, float force) {
    if (force != 0.0f) _controller->Impact(direction, force);
}

void MyCharacterHealth::Heal(float amount, Node* healer, bool showEffect, HealingSourceType healingSourceType) {
    if (!CanBeHealed()) return;
    ReceiveHealth(amount);
    // Both events carry the amount asked for, even if less was missing from the health.
    Events::PlayerOnReceivedHeal::Trigger(amount, healer, healingSourceType);
    Events::DamageTextCreateHealText::Trigger(amount, _myCharacter->GetPosition(), false);
    if (showEffect) EffectManager::CreateEffect(EffectType::Heal, GetNode());
}

void MyCharacterHealth::ModifyMaximumHealth(float amount) {
    MaximumHealth += amount;
    UpdateHealthBar(true);
}

void MyCharacterHealth::SetMaximumHealth(float maximumHealth, bool resetHealth) {
    MaximumHealth = maximumHealth;
    // The maximum has to be set first, as the reset fills up to it.
    if (resetHealth) ResetHealthToMaxHealth();
    UpdateHealthBar(true);
}

// Shields add up: 30 more on a shield with 20 of 50 left gives 50 of 80.
void MyCharacterHealth::CreateShield(float health) {
    _currentShieldHealth += health;
    _maximumShieldHealth += health;
    UpdateShieldUI();
}

void MyCharacterHealth::OnCreate() {
    Health::OnCreate();
    _myCharacter = &GetNode().Get<MyCharacter>();
    // Connected at creation, so `_isDead` is set before later listeners hear of the death. The
    // method is virtual, so a subclass's override is what runs.
    OnDeath.Connect(*this, &MyCharacterHealth::OnDeathEvent);
}

void MyCharacterHealth::OnDeathEvent() {
    _isDead = true;
}

bool MyCharacterHealth::TriggerDamage(DamageStats& damageStats) {
    // Only the part the shield lets through reaches the health, while an accepted hit keeps its
    // full `FinalDamage` in the record. With a shield of 20, a hit of 30 costs 10 health, and the
    // damage text and life steal still see 30.
    if (TakeDamage(DamageShield(damageStats.FinalDamage))) return true;

    damageStats.FinalDamage = 0.0f;
    damageStats.ValueType = DamageValueType::Blocked;

    // An endless floor only ends with its last enemy, so none may linger there at no health.
    if (DifficultyManager::IsEndlessMode() && CurrentHealth <= 0.0f) Kill();
    return false;
}

void MyCharacterHealth::HandlePowerupRiskyPlay(DamageStats& damageStats) {
    // Without the powerup the optional is empty, and the damage stays as it is.
    if (const auto extra = PowerupManager::GetHeldPowerupStatValue(PowerupType::RiskyPlay))
        damageStats.FinalDamage = AddPercentage(damageStats.FinalDamage, *extra);
}

// Effects are kept in a list, so overlapping ones protect until the last is gone.
bool MyCharacterHealth::HasInvulnerableEffect() const {
    return !_myCharacter->GetMyStatusEffect().InvulnerableStatusEffects.empty();
}

float MyCharacterHealth::DamageShield(float damage) {
    if (_currentShieldHealth <= 0.0f) return damage;

    const float absorbed = std::min(damage, _currentShieldHealth);
    _currentShieldHealth -= absorbed;
    // A broken shield forgets its maximum, or the next one would start with a partly empty bar.
    if (_currentShieldHealth <= 0.0f) _maximumShieldHealth = 0.0f;
    UpdateShieldUI();
    return damage - absorbed;
}

void MyCharacterHealth::UpdateShieldUI() {
    _myCharacter->ShieldEffect->SetActive(_currentShieldHealth > 0.0f);
    _myCharacter->ShieldHealthBar->UpdateBar(_currentShieldHealth, 0.0f, _maximumShieldHealth, true);
}

void MyCharacterHealth::HandleLifeSteal(const DamageStats& damageStats) {
    if (damageStats.ValueType == DamageValueType::Blocked || damageStats.FinalDamage == 0.0f) return;
    Node* dealerNode = damageStats.DealerTransform;
    if (damageStats.DealerLifeSteal <= 0.0f || !dealerNode) return;

    // Life steal is a percentage: 40 damage at 5 heals 2. If the target is an enemy, an
    // effectiveness bonus of 50 raises that to 3.
    float amount = damageStats.FinalDamage * damageStats.DealerLifeSteal / 100.0f;
    if (damageStats.TargetType == TargetType::Enemy)
        amount = AddPercentage(amount, OtherBuffStats::Get(OtherBuffStatType::LifeStealEffective));
    // A dealer without an `IDamageable` gets nothing.
    if (auto* dealer = dealerNode->Find<IDamageable>())
        dealer->Heal(amount, dealerNode, false, HealingSourceType::LifeSteal);
}

} // namespace MyScript
