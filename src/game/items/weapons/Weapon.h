#pragma once

#include "game/config/items/WeaponTemplateSo.h"
#include "game/items/weapons/WeaponStrike.h"

namespace Engine {
class Animator;
class SpriteRenderer;
} // namespace Engine

namespace MyScript {

class MyCharacterHealth;

NAMED_ENUM(WeaponState, Cooldown = 0, Ready = 5, LookingForTarget = 10, InitiateAttack = 15, MovingToTarget = 20,
           Attacking = 25);

/// An equipped weapon, which circles the hero and fights by itself. The four events of its attack clip drive each
/// attack. Switching it off, or pooling it, drops the attack and leaves it cooling down on its orbit.
///
/// Its own node is what orbits, flies and aims. Under that, `Model` is for looks alone, and the clips move the `Arm`
/// that it swings about and the `Blade` that is drawn.
class Weapon : public Engine::Component {
public:
    using State = WeaponState;

    static Weapon& Spawn(const WeaponStatsSO& definition, Node& parent);

    /// It circles `weaponContainerTransform`.
    void Initialization(const ItemStats& itemStats, TargetType targetType, Node& ownerTransform,
                        Node& weaponContainerTransform);

    /// What a hit starts from, before the damage rules.
    virtual float GetInitialDamage() const = 0;

    State CurrentState = State::Cooldown;
    Ref<Node> CurrentTarget;
    bool CanRotateAroundPlayer = true;

protected:
    Weapon(Node& node, const WeaponTemplateSo& form);

    /// The clip plays while the animator's bool of the same name is set.
    void AddAttackClip(Symbol clip);

    void OnDisable() override;
    void Update() override;

    virtual void SetEffectColor(Engine::Color color) = 0;
    virtual void HandleAttack() = 0;
    virtual void OnAttackAnimationAttackStartedEvent() = 0;
    virtual void OnAttackAnimationAttackDoneEvent() {}
    virtual void OnAttackAnimationDoneEvent() { CurrentState = State::Cooldown; }

    void LookForTarget();
    void Rotate();

    /// The weapon's damage, raised by the powerup that favours its sort and lowered by the one that favours the other.
    float FavouredDamage(PowerupType own, PowerupType other) const;

    /// Whether this hero is being played, and this is that item.
    bool IsHeldBy(CharacterType hero) const;
    bool IsHeldBy(CharacterType hero, ItemName item) const;
    bool IsSpecialWeapon() const { return _strike.Definition().Is(ItemType::Special); }

    const WeaponTemplateSo& _form;
    Node& _model;
    Node& _arm;
    Node& _blade;
    Engine::Animator& _animator;
    WeaponStrike _strike;

private:
    void OnCreate() override;

    void HandleCooldown();
    void InitiateAttack();
    bool CanAttack() const;
    bool IsInLineOfSight() const;
    Node* FindFocusTarget() const;

    void OnAttackAnimationStartedEvent();
    void OnTargetDeath();
    void RemoveOnDeathEvent();

    Engine::SpriteRenderer& _weaponSpriteRenderer;
    Ref<Node> _weaponContainerTransform;
    Ref<MyCharacterHealth> _dealerHealth;
    /// The one health whose death this weapon listens for.
    Ref<MyCharacterHealth> _targetHealth;
    float _attackCooldownCounter = 0.0f;
    float _currentRotateAngle = 0.0f;
};

} // namespace MyScript
