#pragma once

#include "game/config/progression/ExperienceStatsSo.h"
#include "game/core/Interfaces.h"

namespace MyScript {

/// The gain rule, which the run, items and heroes share. They differ only in whom they tell.
class BaseExperience : public IExperience {
public:
    explicit BaseExperience(const ExperienceStatsSo& statsSo);

    int TotalExperience() const final { return _totalExperience; }
    int CurrentExperience() const final { return _currentExperience; }
    int CurrentLevel() const final { return _currentLevel; }

    /// The experience that the present level needs in all.
    int NextLevelExperience() const;

    void SetTotalExperience(int value) final;

    /// Passes every level whose need the value reaches, and keeps the rest. The hooks come in the order total, level,
    /// current. Writing the present value does nothing.
    void SetCurrentExperience(int value) final;
    void SetCurrentLevel(int value) override;

    // These saturate.
    void AddExperience(int amount);
    void AddLevels(int levels);

protected:
    ~BaseExperience() = default;

    /// After every write, changed or not.
    virtual void OnTotalExperienceSet() {}
    virtual void OnCurrentExperienceSet() {}

    /// After a real change only.
    virtual void OnLevelSet(int /*previousLevel*/) {}

    int _totalExperience = 0;
    int _currentExperience = 0;
    int _currentLevel = 1;
};

} // namespace MyScript
