#pragma once

#include "engine/base/Color.h"
#include "game/config/Forward.h"

namespace MyScript {

/// How one kind of floating text looks and moves, in seconds and world units.
struct FloatingTextStyle {
    Engine::Color Color;
    float Size = 0.44f;

    /// It pops up at the start of its life and fades at the end.
    float Lifetime = 0.0f;
    float PopTime = 0.0f;
    float FadeTime = 0.0f;

    /// How far it floats up, and at most to either side.
    float Rise = 0.0f;
    float Drift = 0.0f;

    void Read(Engine::ConfigReader& in);
};

struct CombatTextSo {
    /// A heal of this much or less shows nothing.
    float HealThreshold = 0.0f;

    float NormalTextSize = 0.0f;
    float CriticalTextSize = 0.0f;

    /// Beyond this many at once, a new text takes the place of the oldest.
    int MostTexts = 0;

    FloatingTextStyle NormalDamageNumber, BlockDamageNumber, LevelUpDamageNumber;

    void Read(Engine::ConfigReader& in);
};

} // namespace MyScript
