#pragma once

#include "game/items/weapons/Weapon.h"

namespace Engine {
class ParticleSystem;
class Trail;
} // namespace Engine

namespace MyScript {

/// A weapon that flies to its target, swings there, and flies back. A swing hits each enemy that its edge passes once.
class MeleeWeapon : public Weapon {
public:
    float GetInitialDamage() const override;

protected:
    MeleeWeapon(Node& node, const WeaponTemplateSo& form, Symbol attackClip);

    void OnDisable() override;
    void HandleAttack() override;
    void OnAttackAnimationAttackDoneEvent() override;
    void OnAttackAnimationDoneEvent() override;

    /// Starts the swing.
    virtual void OnArrival();
    /// Hits whatever the edge has passed since the last time, however long the frame was.
    virtual void SweepEdge();
    /// Gives the hit as the enemy left it. Status effects follow.
    virtual DamageStats DamageEnemy(const Victim& victim);
    virtual StatInput InputAgainst(const Victim& victim) const;

    /// Makes a change of place or heading at once, and lets the drawing catch up with it.
    void Glide(const std::function<void()>& change);

    Symbol _attackAnimationParameter;

private:
    void Update() override;
    void LateUpdate() override;
    void SetEffectColor(Engine::Color color) override;
    void OnAttackAnimationAttackStartedEvent() override;

    void FlyTo(Vec2 end, float timeAtOneAttackASecond, std::function<void()> onArrival);
    void SetSlashing(bool isSlashing);
    void HandleContact(Node& other);

    Engine::Trail* _ribbon = nullptr;
    Engine::Trail* _gleam = nullptr;
    Engine::ParticleSystem* _slashParticleSystem = nullptr;

    /// Where it swings, so that the hero does not drag it off its target.
    std::optional<Vec2> _swingPosition;
    /// During the damaging part: the arm's angle at the last sweep.
    std::optional<float> _sweptAngle;
    std::vector<Ref<Node>> _damagedEnemies;
    std::vector<Engine::Collider*> _touched;
};

} // namespace MyScript
