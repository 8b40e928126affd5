#pragma once

#include "game/characters/player/HudPanel.h"

namespace MyScript {

/// Holds the hero's HUD. It hears each event after the hero does, and so has the last word on what shows.
class PlayerReference final : public Engine::Singleton<PlayerReference> {
public:
    HudPanel Panel;

private:
    void OnEnable() override;

    void ShowHealth(float current, float maximum) const;
    void FollowTutorial(TutorialStateType oldState, TutorialStateType newState) const;
    void ShowStickAndInfo(bool isShown) const;
};

} // namespace MyScript
