#pragma once

#include "game/progression/experience/ProgressionPanel.h"

namespace MyScript {

class ExperienceInfoContainerReference;
class ProgressionLevelContainer;

/// Keeps the progression panel on the selected hero.
class ProgressionScreen final : public Engine::Singleton<ProgressionScreen> {
public:
    /// Does nothing for `None`.
    void SetUIContent(CharacterType hero);

    ProgressionPanel Panel;
    Ref<class ExperienceInfoContainerReference> ExperienceInfoContainerReference;

    /// One for each row, and a last one for all the levels above them.
    std::vector<Ref<ProgressionLevelContainer>> ProgressionLevelContainers;

private:
    void OnCreate() override;
    void OnEnable() override;

    void ShowSelectedHero();
    void ShowExperience(CharacterType hero);
};

} // namespace MyScript
