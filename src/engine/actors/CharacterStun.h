#pragma once

#include "engine/actors/CharacterAbility.h"

namespace Engine {

/// Holds a character in the `Stunned` condition for some game time. Its movement state is left alone, so a cast that
/// has begun plays out. A character that is paused or dead cannot be stunned.
class CharacterStun final : public CharacterAbility {
public:
    /// Replaces what is left of a running stun.
    void StunFor(float seconds);
    void ExitStun();

private:
    void Update() override;

    float _remaining = 0.0f;
};

} // namespace Engine
