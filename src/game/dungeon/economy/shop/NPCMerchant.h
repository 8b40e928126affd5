#pragma once

#include "game/core/interaction/InteractableNPC.h"

namespace MyScript {

/// Opens the shop when he is tapped.
class NPCMerchant final : public InteractableNPC {
public:
    /// Adds a whole merchant, standing at a place in the parent's space.
    static NPCMerchant& Build(Node& parent, Vec2 localPosition);

    void Interact(Node& interactor) override;

    bool IsInteracting = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    void EndInteraction();
};

} // namespace MyScript
