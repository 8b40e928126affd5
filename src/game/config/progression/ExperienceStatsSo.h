#pragma once

#include "engine/base/Curve.h"
#include "game/config/Forward.h"

namespace MyScript {

/// How much experience each level takes.
struct ExperienceStatsSo {
    /// From level / `MaxLevel` to a share of `MaxLevelExperience`.
    Engine::Curve LevelUpCurve;

    /// From this level on, each takes `MaxLevelExperience`.
    int MaxLevel = 0;
    int MaxLevelExperience = 0;

    void Read(Engine::ConfigReader& in);
};

} // namespace MyScript
