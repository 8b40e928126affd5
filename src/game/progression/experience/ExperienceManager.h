#pragma once

#include "engine/scene/Component.h"
#include "game/core/BaseExperience.h"
#include "game/progression/experience/ExperiencePanel.h"

namespace MyScript {

/// The hero's level within one run. The gain rule itself is `BaseExperience`.
class ExperienceManager final : public Engine::Singleton<ExperienceManager>, public BaseExperience {
public:
    ExperienceManager();

    // The experience that takes `level` to the next one.
    static int GetLevelExperience(int level, const IExperience& iExperience);
    static int GetLevelExperience(int level, const ExperienceStatsSo& statsSo);
    static int GetLevelExperience(int level, int maxLevel, int maxLevelExperience, const Engine::Curve& levelUpCurve);

    /// Only the reset goes back to level 1.
    void SetCurrentLevel(int value) override;
    void ResetStats();

    const Sprite ExperienceSprite;
    ExperiencePanel Panel;

private:
    void OnEnable() override;

    void OnTotalExperienceSet() override;
    void OnCurrentExperienceSet() override;
    void OnLevelSet(int previousLevel) override;

    void UpdateExperience(int currentExperience);
    void UpdateLevel(int currentLevel);
};

} // namespace MyScript
