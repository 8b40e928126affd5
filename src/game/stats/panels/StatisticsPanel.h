#pragma once

#include "engine/ui/Controls.h"
#include "game/config/Forward.h"

namespace MyScript {

/// The lifetime statistics, one to a row.
struct StatisticsPanel {
    Ref<Engine::Widget> Obj;
    Ref<Engine::Button> CloseButton;
    Ref<Node> Content;
    Ref<Engine::Button> Button;

    static StatisticsPanel Build(Node& parent);
};

} // namespace MyScript
