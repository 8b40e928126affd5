#pragma once

#include "engine/actors/CharacterAbility.h"

namespace Engine {

/// Mirrors a character's model, which is drawn facing right. It turns the way it walks, and towards its target while
/// it attacks or casts.
class CharacterOrientation final : public CharacterAbility {
public:
    /// Left below 0, right above it. 0 changes nothing.
    void FaceDirection(float direction);
    void Face(Vec2 worldPosition) { FaceDirection(worldPosition.X - GetNode().Position().X); }

    bool IsFacingRight() const { return _character->Model.LocalScale().X > 0.0f; }
    Vec2 Facing() const { return {IsFacingRight() ? 1.0f : -1.0f, 0.0f}; }

private:
    void Update() override;
};

} // namespace Engine
