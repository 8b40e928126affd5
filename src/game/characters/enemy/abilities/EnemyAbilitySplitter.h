#pragma once

#include "game/characters/enemy/abilities/EnemyAbility.h"

namespace MyScript {

/// At death, throws children out in a ring.
class EnemyAbilitySplitter final : public EnemyAbilityOf<EnemyAbilitySplitterStatsSo> {
public:
    using EnemyAbilityOf::EnemyAbilityOf;

    bool CanUseSplitter() const;

private:
    void HandleUsingAbility() override;
};

} // namespace MyScript
