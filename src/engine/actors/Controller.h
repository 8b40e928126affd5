#pragma once

#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace Engine {

class Body;

/// Adds up what moves a character and hands it to the `Body` on its node, so that all of it slides along walls.
/// Switching it off stops the character and forgets any knock-back.
class Controller final : public Component {
public:
    /// The rate, per second, at which knock-back dies away. An impact of this force carries a character one unit.
    static constexpr float ImpactFalloff = 10.0f;

    /// The character's own pace, in units a second.
    Vec2 Walk;

    /// While this is off, neither walking nor knock-back moves the character: only `MoveBy` does.
    bool FreeMovement = true;

    /// `force` is the speed that the knock-back starts with. The direction may have any length.
    void Impact(Vec2 direction, float force);

    /// In the coming fixed step, as far as walls allow.
    void MoveBy(Vec2 offset);

private:
    void OnCreate() override;
    void FixedUpdate() override;
    void OnDisable() override;

    Body* _body = nullptr;
    Vec2 _impact;
};

} // namespace Engine
