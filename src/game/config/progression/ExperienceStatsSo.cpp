/*
 * Loads an experience curve and tries out each level on it, so that a curve which dips below 1 is
 * caught at load.
 */
#include "game/config/progression/ExperienceStatsSo.h"

#include "engine/storage/Config.h"
#include "game/progression/experience/ExperienceManager.h"

namespace MyScript {

void ExperienceStatsSo::Read(Engine::ConfigReader& in) {
    in.Required("LevelUpCurve", LevelUpCurve);
    in.Required("MaxLevel", MaxLevel);
    in.Required("MaxLevelExperience", MaxLevelExperience);
    in.Check(MaxLevel >= 1, "MaxLevel", "must be at least 1");
    // The fields must be read by now, because the level formula uses them. `MaxLevel` itself is
    // included.
    for (int level = 1; level <= MaxLevel; ++level) {
        if (ExperienceManager::GetLevelExperience(level, *this) < 1) {
            in.Fail({}, fmt::format("level {} needs less than 1 experience", level));
        }
    }
}

} // namespace MyScript
