/*
 * Turns the NPC towards whoever interacts with it, then announces the talk.
 */
#include "game/core/interaction/InteractableNPC.h"

#include "engine/render/SpriteRenderer.h"
#include "game/core/events/DungeonEvents.h"

namespace MyScript {

void InteractableNPC::Interact(Node& interactor) {
    const bool shouldFaceLeft = GetNode().Position().X > interactor.Position().X;
    // Drawn facing right with the visitor on the left, true == true flips it.
    SpriteRenderer->FlipX = shouldFaceLeft == IsFacingRightByDefault;
    Events::InteractOnNPCInteractionStart::Trigger(this);
}

} // namespace MyScript
