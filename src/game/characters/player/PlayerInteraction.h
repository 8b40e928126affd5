#pragma once

#include "engine/physics/Collider.h"
#include "game/config/Forward.h"

namespace MyScript {

/// Outlines what is within the hero's reach, and lets the player tap it.
class PlayerInteraction final : public Engine::Component {
public:
    float InteractionRadius = 6.0f;

    /// False while the hero talks to someone.
    bool CanInteract = true;

    /// What the last scan found. Only these can be tapped.
    std::vector<Ref<IInteractable>> HighlightedInteractable;

    void RaycastTouchPosition(Vec2 worldPoint);

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { ResetPreviousHighlightedCollider(); }

    Engine::Routine UpdateInteractableObjects();
    void HighlightNearbyCollider();
    void ResetPreviousHighlightedCollider();

    std::vector<Engine::Collider*> _colliders;
};

} // namespace MyScript
