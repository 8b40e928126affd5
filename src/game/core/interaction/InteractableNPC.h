#pragma once

#include "game/core/interaction/BaseInteractable.h"

namespace MyScript {

/// Someone to talk to, who turns to face whoever does. Taps on the world are off until the talk ends.
class InteractableNPC : public BaseInteractable {
public:
    void Interact(Node& interactor) override;

    /// The drawing looks to the right when it is not flipped.
    bool IsFacingRightByDefault = true;
};

} // namespace MyScript
