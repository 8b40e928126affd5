#pragma once

#include "game/characters/enemy/abilities/EnemyAbility.h"

namespace MyScript {

/// Jumps to where the target stands, which a circle marks, and hurts whoever is still there when it lands.
class EnemyAbilityJumpSlam final : public EnemyAbilityOf<EnemyAbilityJumpSlamStatsSo> {
public:
    using EnemyAbilityOf::EnemyAbilityOf;

private:
    void HandleUsingAbility() override;
    void OnAbilityUsed() override;
    void OnCancelled() override { SetAirborne(false); }

    void OnJumpSlamAnimationEnded();
    void SetAirborne(bool isAirborne) const;

    Vec2 _targetPosition;
    int _numberOfJumps = 0;
};

} // namespace MyScript
