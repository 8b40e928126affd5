#pragma once

#include "engine/base/Curve.h"
#include "game/config/Forward.h"

namespace MyScript {

/// A level curve. Every level needs at least 1 experience, and there is no last level.
struct ExperienceStatsSo {
    /// The share of `MaxLevelExperience` that a level needs, against that level's share of `MaxLevel`.
    Engine::Curve LevelUpCurve;

    /// From this level on, every level needs `MaxLevelExperience`.
    int MaxLevel = 1;
    int MaxLevelExperience = 1;

    void Read(Engine::ConfigReader& in);
};

} // namespace MyScript
