/*
 * Answers where an enemy's body is and whether it fits somewhere, lets it pass through others, and
 * runs its jump. `JumpTo` makes the enemy transparent and starts a tween, whose steps go through
 * `Fly`. Both a finished and a blocked jump end in `Land`, which undoes what `JumpTo` did to the
 * visuals.
 */
#include "game/characters/enemy/EnemyCollision.h"

#include "engine/physics/Physics.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyAnimation.h"
#include "game/characters/enemy/EnemyVisual.h"
#include "game/core/Layers.h"

namespace MyScript {
namespace {

constexpr float JumpHeight = 1.0f;
constexpr float JumpSeconds = 1.0f;

} // namespace

Vec2 EnemyCollision::GetColliderCenterPosition() const {
    return _enemy->HitCollider->Centre();
}

bool EnemyCollision::IsBlockedAt(Vec2 position) const {
    // A body that leans on a wall sinks in a little, and may still move along it.
    constexpr float Slack = 0.03f;
    // A body of radius 0.4 is tested with 0.37.
    const float radius = _enemy->HitCollider->WorldRadius() - Slack;
    // Only obstacles are asked for, so other characters do not block.
    return Engine::Physics::OverlapCircle(position, radius, {Engine::MaskOf(Layers::Obstacle), false}) != nullptr;
}

void EnemyCollision::SetPassing(bool isPassing) const {
    using Engine::MaskOf;
    constexpr Engine::LayerMask Solids = MaskOf(Layers::Player) | MaskOf(Layers::Enemy) | MaskOf(Layers::Obstacle);
    // The mask is replaced as a whole, so passing false brings contact with all layers back.
    _enemy->HitCollider->SetIgnoredLayers(isPassing ? Solids : 0);
}

void EnemyCollision::JumpTo(Vec2 landing) {
    _enemy->EnemyVisual->ToggleVisual(VisualType::Transparent);
    _enemy->EnemyVisual->ResetVisualContainerPosition();
    // The origin is copied at take-off, since the node moves during the flight and a blocked jump
    // has to return there.
    const auto fly = [this, origin = _enemy->GetPosition(), landing](float progress) {
        Fly(origin, landing, progress);
    };
    _jumpTween = Engine::Tween::Run(*this, JumpSeconds, fly).OnComplete([this] { Land(); });
}

void EnemyCollision::OnCreate() {
    _enemy = &GetNode().Get<Enemy>();
}

void EnemyCollision::Fly(Vec2 origin, Vec2 landing, float progress) {
    const Vec2 next = Engine::Lerp(origin, landing, progress);
    // Tested before the node moves, so the body is not placed inside a wall even for one step.
    if (IsBlockedAt(next)) {
        // Ends the tween first, so that no later step carries the body off again.
        _jumpTween.Kill();
        GetNode().SetPosition(origin);
        return Land();
    }
    GetNode().SetPosition(next);
    _enemy->EnemyVisual->ShowJump(JumpHeight, progress);
}

void EnemyCollision::Land() {
    _enemy->EnemyVisual->ToggleVisual(VisualType::Visible);
    _enemy->EnemyVisual->ResetVisualContainerPosition();
    _enemy->EnemyAnimation->Play(EnemyPose::Land);
}

} // namespace MyScript
