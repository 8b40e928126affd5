#pragma once

#include "engine/scene/SpawnRef.h"
#include "game/characters/enemy/EnemyStrike.h"
#include "game/characters/enemy/abilities/EnemyHazard.h"

namespace Engine {
class LineRenderer;
}

namespace MyScript {

struct EnemyBeamStats;

/// An enemy's beam. It reaches as far as the first obstacle, hurts each target once, and ends with its caster.
class BeamScript final : public EnemyHazard {
public:
    static void Build(Node& node);

    void Initialization(Vec2 startPosition, Vec2 direction, Enemy& caster, const EnemyBeamStats& stats);
    void Kill() override;

private:
    void Update() override;

    void ShootBeamInDir(Vec2 start, Vec2 direction);
    void Show(Vec2 start, Vec2 end) const;

    Node* _beamStart = nullptr;
    Node* _beamEnd = nullptr;
    Engine::LineRenderer* _core = nullptr;
    Engine::LineRenderer* _line = nullptr;

    const EnemyBeamStats* _stats = nullptr;
    Engine::SpawnRef<Enemy> _caster;
    EnemyStrike _strike;
    Vec2 _startPosition;
    Vec2 _direction;
    float _age = 0.0f;
    std::vector<Engine::Collider*> _touched;
    std::vector<Ref<Engine::Collider>> _hitColliders;
};

} // namespace MyScript
