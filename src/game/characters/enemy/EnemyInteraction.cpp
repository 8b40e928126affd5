/*
 * Gives an enemy a child node that can be tapped and turns the tap into the weapons' focus. AddTo
 * builds the child and wires it to the enemy, Interact claims the focus, and the enemy's death
 * gives it up again through DropFocus. The current focus itself is kept by PlayerWeaponManager.
 */
#include "game/characters/enemy/EnemyInteraction.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/EnemyHealth.h"
#include "game/characters/player/PlayerWeaponManager.h"
#include "game/core/Layers.h"
#include "game/core/events/EnemyEvents.h"

namespace MyScript {

EnemyInteraction& EnemyInteraction::AddTo(Enemy& enemy) {
    const float size = enemy.EnemyStatsSo->Body.Size;
    // Offset and radius grow with the body: a size of 2 lifts the circle by 0.6 and gives it a
    // radius of 1.1.
    Node& node = enemy.GetNode().AddChild("Interaction", {0.0f, 0.3f * size});
    node.Layer = Layers::Interactable;
    node.Add<Engine::CircleCollider>(0.55f * size, Engine::Collider::Trigger).SetIgnoredLayers(Engine::AllLayers);

    auto& interaction = node.Add<EnemyInteraction>();
    // OnCreate reaches the enemy's health through this pointer, so it has to be set before that
    // runs.
    interaction._enemy = &enemy;
    interaction.SpriteRenderer = enemy.MainSprite;
    interaction.OutlineColor = {1.0f, 0.0f, 0.0f, 1.0f};
    interaction.CanAutoHighlight = false;
    return interaction;
}

Node& EnemyInteraction::GetRootTransform() const {
    return _enemy->GetNode();
}

void EnemyInteraction::Interact(Node&) {
    const EnemyHealth& health = *_enemy->EnemyHealth;
    if (!PlayerWeaponManager::Instance().CanUseFocusTarget || health.IsDead() || !health.CanTarget()) return;

    // The event puts out the old focus, which may be this one.
    Events::WeaponOnFocusNewTarget::Trigger(this);
    Highlight(true, false);
}

void EnemyInteraction::OnCreate() {
    _enemy->EnemyHealth->OnDeath.Connect(*this, &EnemyInteraction::DropFocus);
}

void EnemyInteraction::DropFocus() {
    // Another enemy may hold the focus by now, and this one's death must not take it away.
    if (PlayerWeaponManager::CurrentFocusTarget() != this) return;
    Highlight(false, false);
    Events::WeaponOnFocusNewTarget::Trigger(nullptr);
}

} // namespace MyScript
