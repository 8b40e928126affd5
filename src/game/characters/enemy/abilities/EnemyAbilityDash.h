#pragma once

#include "game/characters/enemy/abilities/EnemyAbility.h"

namespace MyScript {

/// Closes on the target at once, with no cast and no harm done.
class EnemyAbilityDash final : public EnemyAbilityOf<EnemyAbilityDashStatsSo> {
public:
    using EnemyAbilityOf::EnemyAbilityOf;

    bool CanUseAbility() override;
    void UseAbility() override { HandleUsingAbility(); }
    void SubscribeEvent() override;

private:
    void OnAttackAnimationHit() override {}
    void HandleUsingAbility() override;

    void OnDashStart();
    void OnDashEnd();
};

} // namespace MyScript
