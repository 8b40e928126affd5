/*
 * Shows an enemy when it is initialized, moves its visual container for jumps, and sends its node
 * back to the pool after death.
 */
#include "game/characters/enemy/EnemyVisual.h"

#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyAnimation.h"

namespace MyScript {

void EnemyVisual::Initialization(const CharacterStatsSo& characterStatsSo) {
    // Set before the early return, so that split children get it as well.
    _hasDeathAnimation = characterStatsSo.HasDeathAnimation;
    if (_enemy->IsSplitter) return;
    ToggleVisual(VisualType::Visible);
    ResetVisualContainerPosition();
}

void EnemyVisual::ShowJump(float height, float progress) const {
    // A parabola: 0 at progress 0 and 1, and the full height at 0.5, where 4 * 0.5 * 0.5 is 1.
    _enemy->VisualContainer->SetLocalPosition({0.0f, 4.0f * height * progress * (1.0f - progress)});
}

void EnemyVisual::ResetVisualContainerPosition() const {
    _enemy->VisualContainer->SetLocalPosition({});
}

void EnemyVisual::OnCreate() {
    MyCharacterVisual::OnCreate();
    _enemy = &GetNode().Get<Enemy>();
    _enemy->EnemyAnimation->OnDeathAnimationDone.Connect(*this, &EnemyVisual::OnDeathAnimationDone);
}

void EnemyVisual::Despawn() {
    constexpr float LingerSeconds = 1.0f;

    MyCharacterVisual::Despawn();
    // The node stays for another second before it is pooled.
    Engine::Pool::Despawn(GetNode(), LingerSeconds);
}

} // namespace MyScript
