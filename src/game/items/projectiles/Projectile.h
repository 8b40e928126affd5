#pragma once

#include "game/config/items/ProjectileStatsSo.h"
#include "game/items/weapons/WeaponStrike.h"

namespace MyScript {

/// What all the projectiles of one volley share.
struct Shot {
    WeaponStrike Strike;
    Vec2 Position;
    /// The dealer's half of each hit.
    StatInput Input;
    /// What they steer for, if anything.
    Ref<Node> Target;
};

/// A pooled shot, anyone's. It flies along its up axis, and is alive for exactly as long as it is out of the pool.
class Projectile final : public Engine::Component {
public:
    static void Build(Node& node, const ProjectileVisualSo& visual);

    explicit Projectile(const ProjectileVisualSo& visual) : _visual(visual) {}

    void Initialization(const ProjectileStatsSo& stats, const Shot& shot);

    /// A forced end shows no impact.
    void Kill(bool isForceKill);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    void SetDirection();
    void Bounce(const Engine::Collider& wall);
    void DamageTarget(const Victim& victim);

    const ProjectileVisualSo& _visual;
    Node* _drawing = nullptr;

    ProjectileStatsSo _stats;
    WeaponStrike _strike;
    StatInput _input;
    /// Only while it has steering left to do.
    Ref<Node> _currentTarget;
    const IDamageable* _currentTargetIDamageable = nullptr;

    float _lifeTimeCounter = 0.0f;
    Vec2 _positionBeforeStep;
    int _currentBounceTimes = 0;
    int _currentPierceTimes = 0;
    /// Since the last bounce.
    std::vector<Ref<Node>> _damaged;
};

} // namespace MyScript
