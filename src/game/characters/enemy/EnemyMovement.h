#pragma once

#include "game/characters/MyCharacterMovement.h"
#include "game/config/Forward.h"

namespace MyScript {

class EnemyMovement final : public MyCharacterMovement {
public:
    /// Its slows are counted in already.
    float GetMovementSpeed() const override;

private:
    void OnCreate() override;
    void OnEnable() override;

    Enemy* _enemy = nullptr;
};

} // namespace MyScript
