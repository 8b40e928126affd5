#pragma once

#include "engine/ui/Controls.h"
#include "game/config/Forward.h"

namespace MyScript {

/// The lifetime statistics, one to a row.
struct StatisticsPanel {
    Ref<Engine::Widget> Obj;

    /// Dims the menu behind the panel, which there waits to be closed like the other windows of the menu. In a run
    /// it stays hidden, and the panel stands beside the play as the other side panels do.
    Ref<Engine::Button> DimmedButton;
    Ref<Engine::Button> CloseButton;
    Ref<Node> Content;
    Ref<Engine::Button> Button;

    static StatisticsPanel Build(Node& parent);
};

} // namespace MyScript
