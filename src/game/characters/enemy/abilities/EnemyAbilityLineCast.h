#pragma once

#include "game/characters/enemy/abilities/EnemyAbility.h"

namespace MyScript {

/// Warning lines, each followed by a beam along it, a charge along it, or both.
class EnemyAbilityLineCast final : public EnemyAbilityOf<EnemyAbilityLineCastStatsSo> {
public:
    using EnemyAbilityOf::EnemyAbilityOf;

private:
    void HandleUsingAbility() override;
    void OnCancelled() override;

    Engine::Routine CreateLineCast();
    std::optional<Vec2> DirectionOf(int index, float baseAngle) const;
    void CreateAndInitializeCastingLine(Vec2 direction);
    void CreateBeam(Vec2 direction, Vec2 position) const;
    void CreateCharge(Vec2 direction);
    void SetBraced(bool isBraced) const;

    /// A charge has ended, so the next line need not wait.
    bool _canCastNextLine = false;
};

} // namespace MyScript
