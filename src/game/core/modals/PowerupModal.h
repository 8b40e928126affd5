#pragma once

#include "game/core/modals/Modal.h"

namespace MyScript {

class PowerupReference;

/// A powerup's card on its own, with no window around it.
class PowerupModal final : public Modal {
public:
    static void Build(Node& root);

    void UpdateModal(PowerupType powerupType, int level, bool shouldQuickClose);

    Ref<class PowerupReference> PowerupReference;
};

} // namespace MyScript
