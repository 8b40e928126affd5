#pragma once

#include "game/characters/enemy/abilities/CastingCircle.h"
#include "game/characters/enemy/abilities/EnemyAbility.h"

namespace MyScript {

/// Lights a fuse and goes on chasing. Killed before the fuse is out, it does not explode.
class EnemyAbilitySuicide final : public EnemyAbilityOf<EnemyAbilitySuicideStatsSo> {
public:
    using EnemyAbilityOf::EnemyAbilityOf;

    void UseAbility() override;
    void Update() override;

private:
    void OnAttackAnimationHit() override {}
    void HandleUsingAbility() override;
    void OnCancelled() override { ResetStats(); }

    void ResetStats();

    bool _isDetonating = false;
    float _detonationTime = 0.0f;
    Engine::SpawnRef<CastingCircle> _circle;
};

} // namespace MyScript
