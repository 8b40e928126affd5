#pragma once

#include "game/characters/MyCharacterVisual.h"

namespace MyScript {

/// Returns a dead enemy to the pool, and lifts a jumping one off its shadow.
class EnemyVisual final : public MyCharacterVisual {
public:
    /// A split child is left for its jump to show.
    void Initialization(const CharacterStatsSo& characterStatsSo) override;

    /// Raises the model on an arc of this height. `progress` runs from 0 to 1.
    void ShowJump(float height, float progress) const;
    void ResetVisualContainerPosition() const;

private:
    void OnCreate() override;
    void Despawn() override;

    Enemy* _enemy = nullptr;
};

} // namespace MyScript
