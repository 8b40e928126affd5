#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/SpawnRef.h"
#include "game/characters/enemy/EnemyStrike.h"

namespace MyScript {

struct EnemyChargeStats;

/// Carries an enemy along a line behind a bow wave, and hurts each target once. It ends when its time is up, at a wall,
/// or with its caster.
class ChargeScript final : public Engine::Component {
public:
    static void Build(Node& node);

    void Initialization(Vec2 direction, Enemy& caster, const EnemyChargeStats& stats);

    /// Harmless when it has ended already.
    void EndCharge();

    /// Its listeners are those of one charge.
    Engine::Signal<> OnChargeEnd;

private:
    void Update() override;

    const EnemyChargeStats* _stats = nullptr;
    Engine::SpawnRef<Enemy> _caster;
    EnemyStrike _strike;
    Vec2 _direction;
    float _secondsLeft = 0.0f;
    bool _isCharging = false;
    std::vector<Engine::Collider*> _touched;
    std::vector<Ref<Engine::Collider>> _hitColliders;
};

} // namespace MyScript
