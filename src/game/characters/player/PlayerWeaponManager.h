#pragma once

#include "engine/scene/Component.h"
#include "game/config/Forward.h"

namespace MyScript {

/// Remembers the enemy that the player has tapped, which the weapons then prefer.
class PlayerWeaponManager final : public Engine::Singleton<PlayerWeaponManager> {
public:
    /// Null when there is none. `WeaponOnFocusNewTarget` sets it, and pooling the enemy clears it.
    static IInteractable* CurrentFocusTarget() { return Instance()._currentFocusTarget; }
    static bool CanUseWeaponFocusTarget() { return Instance().CanUseFocusTarget && CurrentFocusTarget(); }

    bool CanUseFocusTarget = true;

private:
    void OnEnable() override;

    Ref<IInteractable> _currentFocusTarget;
};

} // namespace MyScript
