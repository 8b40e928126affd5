#pragma once

#include "game/characters/enemy/abilities/EnemyAbility.h"

namespace MyScript {

/// Circles on the ground that fill and explode. The enemy is free again while later ones are still being placed.
class EnemyAbilityCircleCast final : public EnemyAbilityOf<EnemyAbilityCircleCastStatsSo> {
public:
    using EnemyAbilityOf::EnemyAbilityOf;

private:
    void HandleUsingAbility() override;
    void OnAttackAnimationDone() override { OnAbilityUsed(); }

    Engine::Routine CreateCircleCast();
};

} // namespace MyScript
