/*
 * Runs a fuse in three steps: UseAbility starts the countdown with its flicker and circle, Update
 * burns it down, and HandleUsingAbility sets off the blast, which kills the enemy too. ResetStats
 * ends the countdown on both ways out, the blast and a cancel.
 */
#include "game/characters/enemy/abilities/EnemyAbilitySuicide.h"

#include "engine/actors/SpriteFeedback.h"
#include "engine/scene/Time.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyDamage.h"
#include "game/characters/enemy/EnemyHealth.h"
#include "game/characters/enemy/EnemyMovement.h"
#include "game/characters/enemy/EnemyStrike.h"
#include "game/characters/enemy/abilities/AbilityEffects.h"
#include "game/core/services/SoundManager.h"

namespace MyScript {

void EnemyAbilitySuicide::UseAbility() {
    if (_stats.UseOnDeath) return;
    MarkInUse();
    _isDetonating = true;
    _detonationTime = _stats.Time;
    _enemy.EnemyMovement->SetMovementSpeed(0.0f);
    if (_stats.ShouldSetAttackRange) _enemy.EnemyDamage->SetAttackRange(_stats.AttackRange);

    _enemy.DetonateFlicker->Duration = _stats.Time;
    _enemy.DetonateFlicker->Play();
    _circle = CastingCircle::Place(_enemy.GetPosition(), _stats.Radius, _stats.Time);
}

void EnemyAbilitySuicide::Update() {
    EnemyAbility::Update();
    if (!_isDetonating || Engine::Time::Delta() <= 0.0f) return;

    if (CastingCircle* circle = _circle.Get())
        circle->GetNode().SetPosition(_enemy.GetPosition() + _enemy.GetNode().DrawOffset());
    _detonationTime -= Engine::Time::Delta();
    // The tolerance counts a tiny remainder from the subtractions as zero, so rounding does not
    // put the blast off by a frame.
    if (_detonationTime <= Engine::Time::Tolerance) HandleUsingAbility();
}

void EnemyAbilitySuicide::HandleUsingAbility() {
    const Vec2 centre = _enemy.GetPosition();
    // The strike and its centre are taken while the enemy is still alive, because the blow lands
    // after Kill.
    const EnemyStrike blast(_enemy, _stats.DamageMultiplier);

    ++CastTimes;
    // Comes before Kill, so that if the death cancels the ability, OnCancelled finds nothing left
    // to reset.
    ResetStats();
    _stats.CameraShakeStats.Trigger();
    ShowBlast(_stats.DetonateEffect, centre, _stats.Radius);
    SoundManager::PlaySound(SoundType::NukeExplosion);
    OnAbilityUsed();
    _enemy.EnemyHealth->Kill();
    blast.HitCircle(centre, _stats.Radius);
}

void EnemyAbilitySuicide::ResetStats() {
    if (!std::exchange(_isDetonating, false)) return;
    _enemy.DetonateFlicker->Stop();
    if (CastingCircle* circle = _circle.Get()) circle->Kill();
}

} // namespace MyScript
