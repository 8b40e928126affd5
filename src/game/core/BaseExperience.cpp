/*
 * Turns experience into levels. A write to the current experience first moves the total by the
 * difference, then spends the value on levels and keeps the rest, calling the hooks along the way.
 * Sums are formed in 64 bits and clamped to the range of int.
 */
#include "game/core/BaseExperience.h"

#include "engine/base/Math.h"
#include "game/progression/experience/ExperienceManager.h"

namespace MyScript {

BaseExperience::BaseExperience(const ExperienceStatsSo& statsSo) {
    LevelUpCurve = statsSo.LevelUpCurve;
    MaxLevelExperience = statsSo.MaxLevelExperience;
    MaxLevel = statsSo.MaxLevel;
}

int BaseExperience::NextLevelExperience() const {
    return ExperienceManager::GetLevelExperience(_currentLevel, *this);
}

void BaseExperience::SetTotalExperience(int value) {
    _totalExperience = value;
    OnTotalExperienceSet();
}

void BaseExperience::SetCurrentExperience(int value) {
    if (value == _currentExperience) return;
    // The exchange stores the raw value at once, so the total's hook still sees it unspent. A
    // lower value gives a negative gain and reduces the total.
    const std::int64_t gain = std::int64_t{value} - std::exchange(_currentExperience, value);
    SetTotalExperience(Engine::SaturateToInt(_totalExperience + gain));

    int level = _currentLevel;
    // With needs of 10 and 15, a value of 30 at level 1 passes two levels and reaches level 3 with
    // 5 left.
    for (; level < MaxLevel; ++level) {
        const int need = ExperienceManager::GetLevelExperience(level, *this);
        if (value < need) break;
        value -= need;
    }

    // Past the curve all levels need the same, so even a huge gain takes no time.
    const int flatLevels = level >= MaxLevel ? std::max(value, 0) / MaxLevelExperience : 0;
    // With a `MaxLevelExperience` of 100, a rest of 250 gives two more levels and leaves 50. The
    // rest is stored before the level, so the level hook already sees it.
    _currentExperience = value - flatLevels * MaxLevelExperience;
    SetCurrentLevel(Engine::SaturateToInt(std::int64_t{level} + flatLevels));
    OnCurrentExperienceSet();
}

void BaseExperience::SetCurrentLevel(int value) {
    // The new level is in place before the hook runs, which gets the old one as its argument.
    if (value != _currentLevel) OnLevelSet(std::exchange(_currentLevel, value));
}

void BaseExperience::AddExperience(int amount) {
    SetCurrentExperience(Engine::SaturateToInt(std::int64_t{_currentExperience} + amount));
}

void BaseExperience::AddLevels(int levels) {
    // Levels added this way leave both experience counts as they are.
    SetCurrentLevel(Engine::SaturateToInt(std::int64_t{_currentLevel} + levels));
}

} // namespace MyScript
