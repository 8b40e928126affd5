#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "game/config/Forward.h"

namespace MyScript {

/// Where an enemy's body is, and the jump that throws a split child clear of its parent. Touching hurts nobody.
class EnemyCollision final : public Engine::Component {
public:
    Vec2 GetColliderCenterPosition() const;

    /// Whether the body would overlap a wall if it stood there.
    bool IsBlockedAt(Vec2 position) const;

    /// While it leaps or charges it passes through bodies and shoves nobody, but can still be hit.
    void SetPassing(bool isPassing) const;

    /// Until it lands it is paused, and can be neither hit nor targeted. A wall ends the jump back where it began.
    void JumpTo(Vec2 landing);
    bool IsJumpTweening() const { return _jumpTween.IsRunning(); }

private:
    void OnCreate() override;
    void OnDisable() override { _jumpTween.Kill(); }

    void Fly(Vec2 origin, Vec2 landing, float progress);
    void Land();

    Enemy* _enemy = nullptr;
    Engine::Tween _jumpTween;
};

} // namespace MyScript
