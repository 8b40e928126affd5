#pragma once

#include "game/characters/MyCharacterVisual.h"

namespace MyScript {

/// Keeps the hero's portrait on the HUD, and takes the hero out of the world while it teleports.
class PlayerVisual final : public MyCharacterVisual {
public:
    void Initialization(const CharacterStatsSo& characterStatsSo) override;

private:
    void OnEnable() override;
};

} // namespace MyScript
