#pragma once

#include "game/characters/MyCharacterDash.h"

namespace MyScript {

/// The hero's dash and its button. The hero cannot be hurt while dashing, and passes through enemies.
class PlayerDash final : public MyCharacterDash {
public:
    PlayerDash();

    void Initialization(const DashBaseStats& dashBaseStats) override;
    void UpdateDashCooldown() override;

    /// Only when the cooldown is ready.
    void DashStart() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateDashBar() override;

    bool HasDash() const;
    void AdvanceTutorial();

    /// The Wizard's strike, at both ends of a dash.
    void HandleWizardProgression();
};

} // namespace MyScript
