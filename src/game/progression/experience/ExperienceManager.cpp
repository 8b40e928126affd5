/*
 * Keeps the run's experience and level and shows them in the HUD. Enemy rewards go into the base
 * class, whose hooks are turned into events here; this class listens to two of those events itself
 * to refresh its panel. A reset writes the level directly, since `SetCurrentLevel` ignores 1.
 */
#include "game/progression/experience/ExperienceManager.h"

#include "engine/base/Math.h"
#include "engine/storage/Config.h"
#include "game/core/Events.h"
#include "game/core/services/SoundManager.h"

namespace MyScript {

ExperienceManager::ExperienceManager()
    : BaseExperience(Engine::LoadConfig<ExperienceStatsSo>("config/progression/experience.json")),
      ExperienceSprite("currency/Experience") {}

int ExperienceManager::GetLevelExperience(int level, const IExperience& iExperience) {
    return GetLevelExperience(level, iExperience.MaxLevel, iExperience.MaxLevelExperience, iExperience.LevelUpCurve);
}

int ExperienceManager::GetLevelExperience(int level, const ExperienceStatsSo& statsSo) {
    return GetLevelExperience(level, statsSo.MaxLevel, statsSo.MaxLevelExperience, statsSo.LevelUpCurve);
}

// The curve maps the share of the maximum level to a share of the maximum experience. Level 5 of
// 20 reads it at 0.25; a result of 0.1 with a maximum of 1000 gives 100. From the maximum level on
// the need stays the same.
int ExperienceManager::GetLevelExperience(int level, int maxLevel, int maxLevelExperience,
                                          const Engine::Curve& levelUpCurve) {
    if (level >= maxLevel) return maxLevelExperience;
    const float share = levelUpCurve.Evaluate(static_cast<float>(level) / static_cast<float>(maxLevel));
    return Engine::RoundToInt(share * static_cast<float>(maxLevelExperience));
}

void ExperienceManager::OnEnable() {
    Listen<Events::GameManagerResetGame>([this] { ResetStats(); });
    Listen<Events::EnemyGiveExperienceReward>([this](const auto& reward) {
        AddExperience(reward.Experience);
        AddLevels(reward.Level);
    });
    Listen<Events::PlayerExperienceCurrentExperienceChanged>(
        [this](const auto& change) { UpdateExperience(change.CurrentExperience); });
    Listen<Events::PlayerExperienceLevelChanged>([this](const auto& change) { UpdateLevel(change.Level); });
}

void ExperienceManager::SetCurrentLevel(int value) {
    if (value != 1) BaseExperience::SetCurrentLevel(value);
}

void ExperienceManager::ResetStats() {
    SetTotalExperience(0);
    _currentLevel = 1;
    // The event goes out only if there was something to clear, so the panel is also updated by
    // hand below. The level is set first because the bar asks for the experience that the next
    // level needs.
    if (std::exchange(_currentExperience, 0) != 0) OnCurrentExperienceSet();
    UpdateExperience(_currentExperience);
    UpdateLevel(_currentLevel);
}

void ExperienceManager::OnTotalExperienceSet() {
    Events::PlayerExperienceTotalExperienceChanged::Trigger(_totalExperience);
}

void ExperienceManager::OnCurrentExperienceSet() {
    Events::PlayerExperienceCurrentExperienceChanged::Trigger(_currentExperience);
}

void ExperienceManager::OnLevelSet(int previousLevel) {
    // Copied so that both events report the same level, even if a listener to the first changes
    // it. Going from 3 to 5 sends a level-up with 5 and 2, then the change from 3 to 5.
    const int level = _currentLevel;
    if (level > previousLevel) Events::PlayerExperienceOnLevelUp::Trigger(level, level - previousLevel);
    Events::PlayerExperienceLevelChanged::Trigger(previousLevel, level);
}

void ExperienceManager::UpdateExperience(int currentExperience) {
    const int need = NextLevelExperience();
    Panel.CurrentValueText->SetText(std::to_string(currentExperience));
    Panel.NextLevelText->SetText(std::to_string(need));
    Panel.Slider->SetValue(static_cast<float>(currentExperience) / static_cast<float>(need));
}

void ExperienceManager::UpdateLevel(int currentLevel) {
    Panel.CurrentLevelText->SetText(fmt::format("Lv.{}", currentLevel));
    // Level 1 stays silent, because a reset comes through here too.
    if (currentLevel > 1) SoundManager::PlaySound(SoundType::LevelUp);
}

} // namespace MyScript
