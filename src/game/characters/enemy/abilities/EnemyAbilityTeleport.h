#pragma once

#include "game/characters/enemy/abilities/EnemyAbility.h"

namespace MyScript {

/// Vanishes, and appears again at one of the room's spawn points.
class EnemyAbilityTeleport final : public EnemyAbilityOf<EnemyAbilityTeleportStatsSo> {
public:
    using EnemyAbilityOf::EnemyAbilityOf;

    void UseAbility() override;
    void SubscribeEvent() override;

private:
    void OnAttackAnimationHit() override {}
    void HandleUsingAbility() override;

    void Fade(float alpha, std::function<void()> onDone);
};

} // namespace MyScript
