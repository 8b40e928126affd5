/*
 * The shot leaves the ability in use, and the end of the attack animation is what finishes it.
 */
#pragma once

#include "game/characters/enemy/abilities/EnemyAbility.h"

namespace MyScript {

/// A volley at the target.
class EnemyAbilityProjectile final : public EnemyAbilityOf<EnemyAbilityProjectileStatsSo> {
public:
    using EnemyAbilityOf::EnemyAbilityOf;

private:
    void HandleUsingAbility() override;
    void OnAttackAnimationDone() override { OnAbilityUsed(); }
};

} // namespace MyScript
