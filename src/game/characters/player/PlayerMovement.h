#pragma once

#include "game/characters/MyCharacterMovement.h"
#include "game/config/Forward.h"

namespace MyScript {

/// Walks the hero along the stick, and hides the stick while the hero talks or teleports.
class PlayerMovement final : public MyCharacterMovement {
public:
    /// The tutorial has explained walking, so the next step taken moves it on.
    bool TutorialCanComplete = false;

    float GetMovementSpeed() const override;
    void SetMovementSpeed(float modifierPercentage) override;
    void SetMovement(Vec2 normalizedValue) override;

    /// Centres the stick and stops the hero.
    void ResetMovement();

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    static void HandleAssassinProgression(float speed);
};

} // namespace MyScript
