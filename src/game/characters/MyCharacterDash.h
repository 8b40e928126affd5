#pragma once

#include "engine/actors/CharacterDash.h"
#include "game/config/SharedRecords.h"

namespace MyScript {

class MyCharacter;

/// A dash that follows a configuration, tells of its start and end, and leaves after-images.
class MyCharacterDash : public Engine::CharacterDash {
public:
    /// True from set-up until death. While it is false, `DashStart` does nothing.
    bool CanDash = false;

    Engine::Signal<> OnDashStart;
    Engine::Signal<> OnDashEnd;

    virtual void Initialization(const DashBaseStats& dashBaseStats);
    virtual void UpdateDashCooldown() { Cooldown.RefillDuration = _dashBaseStats.Cooldown; }

    void DashStart() override;
    void DashStop() override;

protected:
    void OnCreate() override;
    void Update() override;
    void OnDeath() override;
    void OnRevive() override { CanDash = true; }

    MyCharacter* _myCharacter = nullptr;
    DashBaseStats _dashBaseStats;

private:
    void CreateGhosting() const;

    float _ghostingTimer = 0.0f;
};

} // namespace MyScript
