#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Signal.h"
#include "game/config/Forward.h"

namespace MyScript {

/// Anything that can be hit.
class IDamageable {
public:
    /// After every hit, with the health and the maximum health that it left.
    Engine::Signal<const DamageStats&, float, float> OnTakeDamage;

    virtual bool IsDead() const = 0;
    virtual bool CanTarget() const = 0;

    /// The target writes what really happened back into the record: a refused hit comes back blocked.
    virtual void Damage(DamageStats& damageStats) = 0;
    virtual void DamageOverTime(const DamageStats& damageStats, float duration, float interval) = 0;
    virtual void KnockBack(Vec2 direction, float force) = 0;
    virtual void Heal(float amount, Node* healer, bool showEffect, HealingSourceType healingSourceType) = 0;

    virtual CharacterStatTable GetCharacterStats() const = 0;
    virtual bool IsBossOrCommander() const = 0;
    virtual bool IsBoss() const = 0;

protected:
    ~IDamageable() = default;
};

/// A basic attack, as a brain sees it.
class IAttackable {
public:
    virtual void Attack() = 0;
    virtual bool CanAttack() = 0;
    virtual void StopAttack() = 0;

protected:
    ~IAttackable() = default;
};

/// A special move, or a set of them, as a brain sees it.
class IAbility {
public:
    virtual void UseAbility() = 0;
    virtual bool CanUseAbility() = 0;

    /// Counts the cooldown down, once a frame.
    virtual void Update() = 0;

protected:
    ~IAbility() = default;
};

/// Something in the world that the player can tap.
class IInteractable {
public:
    bool IsHighlighted = false;
    bool CanAutoHighlight = true;
    bool CanInteract = true;

    virtual Node& GetRootTransform() const = 0;
    virtual void Interact(Node& interactor) = 0;

    /// `isAuto` is set when the hero has merely come near.
    virtual void Highlight(bool value, bool isAuto) = 0;

protected:
    ~IInteractable() = default;
};

/// Anything that levels up: the run, an item, a hero.
class IExperience {
public:
    int MaxLevel = 0;
    int MaxLevelExperience = 0;
    Engine::Curve LevelUpCurve;

    virtual int TotalExperience() const = 0;
    virtual void SetTotalExperience(int value) = 0;
    virtual int CurrentExperience() const = 0;
    virtual void SetCurrentExperience(int value) = 0;
    virtual int CurrentLevel() const = 0;
    virtual void SetCurrentLevel(int value) = 0;

protected:
    ~IExperience() = default;
};

} // namespace MyScript
