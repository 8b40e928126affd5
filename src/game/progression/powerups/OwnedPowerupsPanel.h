#pragma once

#include "engine/ui/Controls.h"
#include "game/config/Forward.h"

namespace MyScript {

/// The list of the run's powerups, and the menu button that opens it. Both start hidden.
struct OwnedPowerupsPanel {
    Ref<Engine::Button> PowerupButton;

    /// The layout editor moves and scales this.
    Ref<Engine::Widget> ActivePowerupObj;
    Ref<Engine::Button> CloseButton;
    Ref<Engine::Widget> ActivePowerupContent;
    Ref<Engine::Text> EmptyText;

    static OwnedPowerupsPanel Build(Node& parent);
};

} // namespace MyScript
