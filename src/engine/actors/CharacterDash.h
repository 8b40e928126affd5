#pragma once

#include "engine/actors/CharacterAbility.h"
#include "engine/actors/Cooldown.h"

namespace Engine {

/// A burst of movement over a set distance, which walls stop. A character with a target dashes at it; any other dashes
/// along its input, or else the way it faces. A stun, a pause or death ends the dash early, through `DashStop`.
/// Pooling the character ends it silently, and refills the cooldown.
class CharacterDash : public CharacterAbility {
public:
    float DashDistance = 3.0f;
    float DashDuration = 0.2f;
    bool InvincibleWhileDashing = false;

    /// Layers that do not block the character while it dashes.
    LayerMask PassesThrough = 0;

    class Cooldown Cooldown;

    bool IsDashing() const { return _isDashing; }

    /// Starts the cooldown, without asking whether it was ready.
    virtual void DashStart();
    virtual void DashStop();

protected:
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;
    void OnDeath() override;

    /// Called every frame.
    virtual void UpdateDashBar() {}

private:
    Vec2 ChooseDirection() const;
    void SetDashing(bool isDashing);

    Vec2 _direction;
    float _progress = 0.0f;
    bool _isDashing = false;
};

} // namespace Engine
