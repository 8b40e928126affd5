/*
 * Scans around the hero at a steady interval, highlights the interactable things in reach, and
 * passes a tap on one of them to it. The scan and the tap meet in `HighlightedInteractable`, so a
 * tap reaches only what the last scan found. Both also reuse `_colliders`, whose contents last
 * only until the next query. A conversation turns tapping off, but the scan goes on.
 */
#include "game/characters/player/PlayerInteraction.h"

#include "engine/scene/Input.h"
#include "engine/ui/Canvas.h"
#include "game/core/GetManager.h"
#include "game/core/Interfaces.h"
#include "game/core/events/DungeonEvents.h"
#include "game/core/minimap/MinimapBehavior.h"
#include "game/core/services/CameraManager.h"

namespace MyScript {
namespace {

// In seconds. The list can be this old when a tap comes, so something the hero has just left may
// still answer, and something just reached may not yet.
constexpr float ScanInterval = 0.2f;
constexpr Engine::ContactFilter Interactables{Engine::MaskOf(Layers::Interactable)};

} // namespace

// The zero radius asks what lies under the very point of the tap. Returning after the first match
// keeps one tap from setting off two things.
void PlayerInteraction::RaycastTouchPosition(Vec2 worldPoint) {
    if (MinimapBehavior::IsExpanded()) return;

    // Where several overlap, the first that is within reach gets the tap.
    Engine::Physics::OverlapCircle(worldPoint, 0.0f, Interactables, _colliders);
    for (const Engine::Collider* collider : _colliders) {
        auto* interactable = collider->GetNode().Find<IInteractable>();
        if (interactable && Engine::Contains(HighlightedInteractable, interactable))
            return interactable->Interact(GetNode());
    }
}

void PlayerInteraction::OnEnable() {
    Listen<Events::InteractOnNPCInteractionStart>([this] { CanInteract = false; });
    Listen<Events::InteractOnNPCInteractionEnd>([this] { CanInteract = true; });
    StartRoutine(UpdateInteractableObjects());
}

void PlayerInteraction::Update() {
    if (!CanInteract) return;

    // Only the first finger on the world counts. One that works the stick or a panel is not on the world.
    const auto& touches = Engine::Input::Current().Touches();
    const auto touch = std::ranges::find_if_not(touches, Engine::Canvas::IsFingerOverUi, &Engine::Input::Touch::Finger);
    // Only the landing of the finger counts, so holding or sliding it does not repeat the tap.
    // While the first finger rests on the world, a second one is ignored.
    if (touch != touches.end() && touch->Began)
        RaycastTouchPosition(CameraManager::MainCamera().ScreenToWorld(touch->Position));
}

Engine::Routine PlayerInteraction::UpdateInteractableObjects() {
    while (true) {
        // The old highlights must go first. Things out of reach would otherwise stay lit, and
        // those still near would be skipped as already highlighted.
        ResetPreviousHighlightedCollider();
        HighlightNearbyCollider();
        co_await Engine::WaitSeconds(ScanInterval);
    }
}

void PlayerInteraction::HighlightNearbyCollider() {
    Engine::Physics::OverlapCircle(GetNode().Position(), InteractionRadius, Interactables, _colliders);
    for (const Engine::Collider* collider : _colliders) {
        auto* interactable = collider->GetNode().Find<IInteractable>();
        // The list check keeps a thing with several colliders from being entered twice. One that
        // is already highlighted by other means is left out, and so cannot be tapped.
        if (!interactable || interactable->IsHighlighted || Engine::Contains(HighlightedInteractable, interactable))
            continue;
        interactable->Highlight(true, true);
        HighlightedInteractable.emplace_back(interactable);
    }
}

void PlayerInteraction::ResetPreviousHighlightedCollider() {
    for (IInteractable* interactable : HighlightedInteractable) {
        // An entry can have become null since the scan that stored it.
        if (interactable) interactable->Highlight(false, true);
    }
    HighlightedInteractable.clear();
}

} // namespace MyScript
