/*
 * Moves an enemy in a straight line for a limited time while a tinted wave travels ahead of it.
 * Initialization puts the caster into its charging state, and each Update steps it forward, moves
 * the wave along and strikes what the damage circle touches. Whether time, a wall or the caster's
 * death stops it, Update goes through EndCharge, which restores the caster, tells the listeners
 * and returns the object to the pool.
 */
#include "game/characters/enemy/abilities/ChargeScript.h"

#include "engine/actors/CharacterOrientation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyAnimation.h"
#include "game/characters/enemy/EnemyCollision.h"
#include "game/characters/enemy/EnemyHealth.h"
#include "game/characters/enemy/abilities/AbilityEffects.h"
#include "game/core/GetManager.h"
#include "game/core/effects/EffectManager.h"

namespace MyScript {
namespace {

const Sprite Wave{"effects/Slash"}, Glow{"effects/Glow"}, Spark{"effects/Spark"}, Smoke{"effects/Smoke"};

// Switches the pose and the collision together, so that a call with false undoes all that the call
// with true set up.
void SetCharging(const Enemy& enemy, bool isCharging) {
    enemy.EnemyAnimation->Hold(EnemyPose::Charge, isCharging);
    enemy.EnemyCollision->SetPassing(isCharging);
}

} // namespace

/// Drawn for a damage radius of 1, and heading right.
void ChargeScript::Build(Node& node) {
    using Engine::ParticleDefinition;

    node.Add<ChargeScript>();
    node.Add<Engine::SpriteRenderer>(Wave, SortingLayers::EnemyEffect, 1).Size = Vec2{1.7f, 2.1f};
    auto& glow = node.Add<Engine::SpriteRenderer>(Glow, SortingLayers::EnemyEffect);
    glow.Size = Vec2{3.0f, 2.4f};
    glow.Blend = Engine::Blend::Additive;
    node.Add<Engine::ParticleSystem>(ParticleDefinition{.Sprite = Spark,
                                                        .Blend = Engine::Blend::Additive,
                                                        .RatePerUnit = 7.0f,
                                                        .Lifetime = {0.2f, 0.35f},
                                                        .Area = {0.4f, 1.7f},
                                                        .Direction = {180.0f},
                                                        .Speed = {1.0f, 3.0f},
                                                        .Size = {0.5f, 0.9f},
                                                        .EndScale = 0.3f,
                                                        .FacesVelocity = true},
                                     SortingLayers::EnemyEffect);
    node.Add<Engine::ParticleSystem>(ParticleDefinition{.Sprite = Smoke,
                                                        .RatePerUnit = 4.0f,
                                                        .Lifetime = {0.25f, 0.4f},
                                                        .Area = {0.3f, 0.9f},
                                                        .Speed = {0.3f, 0.8f},
                                                        .Size = {0.5f, 0.9f},
                                                        .EndScale = 0.3f,
                                                        .Rotation = {0.0f, 360.0f},
                                                        .StartColor = Engine::Palette::White.WithAlpha(0.55f)},
                                     SortingLayers::Default, 20);
}

void ChargeScript::Initialization(Vec2 direction, Enemy& caster, const EnemyChargeStats& stats) {
    _stats = &stats;
    _caster = caster;
    _strike = EnemyStrike(caster, stats.DamageMultiplier);
    _direction = direction;
    _secondsLeft = stats.ChargeDuration;
    _isCharging = true;
    // The object comes from a pool, so targets left over from an earlier charge would otherwise be
    // spared by this one.
    _hitColliders.clear();

    // The scale turns artwork drawn for a radius of 1 into the wanted size: a damage radius of 1.5
    // with an effect scale of 2 gives 3.
    GetNode().SetLocalScale(stats.DamageRadius * stats.ChargeEffectScale);
    GetNode().SetPosition(caster.GetPosition() + direction * stats.EffectOffset);
    GetNode().SetRotation(direction.Angle());
    EffectManager::TintAll(GetNode(), ColorOf(stats.ColorType));
    caster.Orientation->FaceDirection(direction.X);
    SetCharging(caster, true);
    stats.CameraShakeStats.Trigger();
}

void ChargeScript::EndCharge() {
    // Lets only the first call through, so a listener that calls back in here can neither emit nor
    // despawn a second time.
    if (!std::exchange(_isCharging, false)) return;
    if (const Enemy* caster = _caster.Get()) SetCharging(*caster, false);
    // The signal is taken out of the member before it is emitted, which leaves no listeners behind
    // for the next charge that reuses this object.
    std::exchange(OnChargeEnd, {}).Emit();
    Engine::Pool::Despawn(*this);
}

void ChargeScript::Update() {
    const float delta = Engine::Time::Delta();
    const Enemy* caster = _caster.Get();
    _secondsLeft -= delta;
    // Checked before the move, so the frame in which the time runs out moves nobody and hurts
    // nobody.
    if (!caster || caster->EnemyHealth->IsDead() || _secondsLeft <= 0.0f) return EndCharge();
    // A frame in which no time passes can still end the charge above, but takes no step and
    // strikes nothing.
    if (delta <= 0.0f) return;

    // A speed of 10 over a frame of 0.02 seconds makes a step of 0.2.
    const Vec2 next = caster->GetPosition() + _direction * (_stats->ChargeSpeed * delta);
    const bool isBlocked = caster->EnemyCollision->IsBlockedAt(next);
    if (!isBlocked) {
        caster->GetNode().SetPosition(next);
        GetNode().SetPosition(next + _direction * _stats->EffectOffset);
    }

    // The circle lies around the next position even when the caster cannot go there, so a target
    // standing against the wall is still hit before the charge ends.
    Engine::Physics::OverlapCircle(next, _stats->DamageRadius, GetManager::TargetContactFilters(TargetType::Player),
                                   _touched);
    // The list of those hit lasts from frame to frame, which keeps a target that stays inside the
    // circle from being hurt again.
    _strike.HitOnceEach(_touched, _hitColliders);
    if (isBlocked) EndCharge();
}

} // namespace MyScript
