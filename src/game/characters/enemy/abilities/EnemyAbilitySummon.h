#pragma once

#include "game/characters/enemy/abilities/EnemyAbility.h"

namespace MyScript {

/// Calls more enemies into the room.
class EnemyAbilitySummon final : public EnemyAbilityOf<EnemyAbilitySummonStatsSo> {
public:
    using EnemyAbilityOf::EnemyAbilityOf;

private:
    void HandleUsingAbility() override;
};

} // namespace MyScript
