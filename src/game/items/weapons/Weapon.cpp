/*
 * Runs a floating weapon that circles its owner and attacks on its own. Update steps a state
 * machine from Cooldown through Ready, LookingForTarget and InitiateAttack to MovingToTarget,
 * where HandleAttack takes over and the animation's events carry the attack on. Rotate keeps it on
 * its orbit as long as CanRotateAroundPlayer is set. While a target is pursued the weapon listens
 * for its death, and _targetHealth is non-null exactly as long as that link exists.
 */
#include "game/items/weapons/Weapon.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "game/characters/MyCharacterHealth.h"
#include "game/characters/player/PlayerWeaponManager.h"
#include "game/core/GetManager.h"
#include "game/core/Layers.h"
#include "game/frontend/CharacterSelectionManager.h"
#include "game/items/ItemStats.h"
#include "game/items/weapons/WeaponTemplates.h"
#include "game/progression/powerups/PowerupManager.h"
#include "game/stats/registries/StatLedger.h"

namespace MyScript {

using Engine::Random;
using Engine::Time;

Weapon& Weapon::Spawn(const WeaponStatsSO& definition, Node& parent) {
    return Engine::Pool::Spawn(WeaponTemplates::Of(definition.Kind), parent);
}

Weapon::Weapon(Node& node, const WeaponTemplateSo& form)
    : _form(form),
      _model(node.AddChild("Model")),
      _arm(_model.AddChild("Arm")),
      _blade(_arm.AddChild("Blade")),
      _animator(_model.Add<Engine::Animator>()),
      _weaponSpriteRenderer(_blade.Add<Engine::SpriteRenderer>()) {
    _weaponSpriteRenderer.Size = Vec2{form.Size, form.Size};
    // It floats, so it sorts by the ground beneath it.
    _weaponSpriteRenderer.SortingOffset = -0.3f;
    _animator.BlendTime = 0.04f;
}

// The one name picks the clip and also names the animator's bool that plays it.
void Weapon::AddAttackClip(Symbol clip) {
    _animator.Add(WeaponTemplates::Clip(clip.Name()), Engine::PlayWhen::Bool(clip));
}

void Weapon::OnCreate() {
    _animator.Add(WeaponTemplates::Clip("Hover"));
    const auto& [started, attackStarted, attackDone, done] = WeaponTemplates::AttackEvents;
    _animator.OnEvent(started).Connect(*this, &Weapon::OnAttackAnimationStartedEvent);
    _animator.OnEvent(attackStarted).Connect(*this, &Weapon::OnAttackAnimationAttackStartedEvent);
    _animator.OnEvent(attackDone).Connect(*this, &Weapon::OnAttackAnimationAttackDoneEvent);
    _animator.OnEvent(done).Connect(*this, &Weapon::OnAttackAnimationDoneEvent);
}

// Must run after each spawn and before the first Update, which needs the strike, the container and
// the dealer's health set here.
void Weapon::Initialization(const ItemStats& itemStats, TargetType targetType, Node& ownerTransform,
                            Node& weaponContainerTransform) {
    // The item stats are copied, so later changes to the caller's object do not reach this weapon.
    // Strikes copied from this one share that copy.
    _strike = {targetType, ownerTransform, std::make_shared<const ItemStats>(itemStats)};
    _weaponContainerTransform = weaponContainerTransform;
    _dealerHealth = ownerTransform.Get<MyCharacterHealth>();
    _currentRotateAngle = Random::Shared().Range(0.0f, 360.0f);
    _weaponSpriteRenderer.Sprite = _strike.Definition().WeaponSprite;
    SetEffectColor(_strike.Definition().EffectColor);
    // Puts the weapon on its orbit at once, without waiting for the next frame.
    Rotate();
}

// Leaves the weapon ready for its next use from the pool: off its target's death event, back on
// its orbit and at the start of a full cooldown.
void Weapon::OnDisable() {
    RemoveOnDeathEvent();
    CurrentTarget = nullptr;
    CurrentState = State::Cooldown;
    CanRotateAroundPlayer = true;
    _attackCooldownCounter = 0.0f;
}

void Weapon::Update() {
    // While time stands still neither the state nor the orbit moves on.
    if (Time::Delta() <= 0.0f) return;
    switch (CurrentState) {
        case State::Cooldown: HandleCooldown(); break;
        case State::Ready: CurrentState = State::LookingForTarget; break;
        case State::LookingForTarget: LookForTarget(); break;
        case State::InitiateAttack: InitiateAttack(); break;
        // Neither state is advanced from here: the attack's start event leads from the first to
        // the second, and the target's death can send the first back to the search.
        case State::MovingToTarget:
        case State::Attacking: break;
    }
    // Comes after the switch, so an attack that begins in this frame already changes the sorting
    // in it.
    Rotate();
}

void Weapon::Rotate() {
    constexpr int OverItsEffects = 20;
    // On its orbit it passes behind the hero; an attack is never hidden.
    _weaponSpriteRenderer.SortingLayer = CanRotateAroundPlayer ? SortingLayers::Dynamic : SortingLayers::Effect;
    _weaponSpriteRenderer.SortingOrder = CanRotateAroundPlayer ? 0 : OverItsEffects;
    if (!CanRotateAroundPlayer) return;

    // The speed is drawn anew each frame, which makes the orbit uneven and lets weapons with the
    // same form drift apart. The angle wraps: 355 plus a step of 10 becomes 5.
    const float speed = Random::Shared().Range(0.8f * _form.RotationSpeed, 1.4f * _form.RotationSpeed);
    _currentRotateAngle = std::fmod(_currentRotateAngle + speed * Time::Delta(), 360.0f);
    GetNode().SetPosition(_weaponContainerTransform->Position() +
                          Vec2::FromAngle(_currentRotateAngle) * _form.RotationOffset);
}

void Weapon::HandleCooldown() {
    const float attackSpeed = _strike.Stat(WeaponStatType::AttackSpeed);
    _attackCooldownCounter += Time::Delta();
    // An attack speed of 2 means a wait of 0.5 s. The test for zero or less comes first to keep it
    // out of the division; time is still counted meanwhile, so the wait may be over as soon as the
    // speed turns positive.
    if (attackSpeed <= 0.0f || _attackCooldownCounter + Time::Tolerance < 1.0f / attackSpeed) return;

    _attackCooldownCounter = 0.0f;
    CurrentState = State::Ready;
}

// Returns the player's chosen target only if this weapon may reach it from where it is now. Null
// sends LookForTarget to its general search.
Node* Weapon::FindFocusTarget() const {
    if (!PlayerWeaponManager::CanUseWeaponFocusTarget()) return nullptr;
    Node& focus = PlayerWeaponManager::CurrentFocusTarget()->GetRootTransform();
    const Vec2 position = GetNode().Position();
    const float distance = Engine::Distance(position, focus.Position());
    const float range = _strike.Stat(WeaponStatType::Range);
    return GetManager::CanGetTarget(position, focus, true, distance, 0.0f, range) ? &focus : nullptr;
}

void Weapon::LookForTarget() {
    Node* target = FindFocusTarget();
    if (!target) {
        target = GetManager::GetTarget(GetNode().Position(), _strike.Stat(WeaponStatType::Range), _strike.TargetType,
                                       {}, true, false);
    }
    if (!target) return;

    // An attempt that failed in InitiateAttack leaves the link to its old target in place, so it
    // is cut before a new one is made.
    RemoveOnDeathEvent();
    CurrentTarget = target;
    _targetHealth = target->Find<MyCharacterHealth>();
    if (_targetHealth) _targetHealth->OnDeath.Connect(*this, &Weapon::OnTargetDeath);
    CurrentState = State::InitiateAttack;
}

void Weapon::InitiateAttack() {
    if (!CanAttack()) {
        // Going back to Ready and not to Cooldown lets the weapon search again without another
        // wait.
        CurrentState = State::Ready;
        return;
    }
    CanRotateAroundPlayer = false;
    // The state is set before HandleAttack, so whatever that call sets off finds the weapon
    // already in its attack.
    CurrentState = State::MovingToTarget;
    HandleAttack();
}

bool Weapon::CanAttack() const {
    return !_dealerHealth->IsDead() && _strike.Stat(WeaponStatType::AttackSpeed) > 0.0f && IsInLineOfSight();
}

bool Weapon::IsInLineOfSight() const {
    // The target may have died or been switched off since the search a frame earlier.
    // OnTargetDeath clears CurrentTarget, and the attack is then called off here.
    if (!CurrentTarget || !CurrentTarget->IsActiveInHierarchy()) return false;
    const Vec2 from = GetNode().Position();
    const Vec2 to = CurrentTarget->Position();
    return !GetManager::IsObstructed(from, to, Engine::Distance(from, to));
}

// From here on the target's death no longer interrupts: the swing has begun and plays on.
void Weapon::OnAttackAnimationStartedEvent() {
    RemoveOnDeathEvent();
    CurrentState = State::Attacking;
}

void Weapon::OnTargetDeath() {
    RemoveOnDeathEvent();
    CurrentTarget = nullptr;
    if (CurrentState == State::MovingToTarget) CurrentState = State::LookingForTarget;
}

void Weapon::RemoveOnDeathEvent() {
    // The pointer is cleared as it is read, so a repeated call finds null and does nothing.
    if (MyCharacterHealth* health = std::exchange(_targetHealth, nullptr)) health->OnDeath.Disconnect(*this);
}

// Weighs two powerups against each other: the first value of `own` raises the damage and the
// second value of `other` lowers it. With 30 and 10 the percentage passed on is 20; a powerup that
// is not held counts as 0.
float Weapon::FavouredDamage(PowerupType own, PowerupType other) const {
    const auto value = [](PowerupType favor, int index) {
        return PowerupManager::GetHeldPowerupStatValue(favor, index).value_or(0.0f);
    };
    const float damage = _strike.Stat(WeaponStatType::Damage);
    return AddPercentage(damage, value(own, 0) - value(other, 1));
}

bool Weapon::IsHeldBy(CharacterType hero) const {
    return CharacterSelectionManager::CurrentSelectedCharacter() == hero;
}

bool Weapon::IsHeldBy(CharacterType hero, ItemName item) const {
    return IsHeldBy(hero) && _strike.Definition().ItemEnumName == item;
}

} // namespace MyScript
