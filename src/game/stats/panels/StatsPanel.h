#pragma once

#include "engine/ui/Controls.h"
#include "game/config/Forward.h"

namespace MyScript {

/// The hero's stats, beside every bonus of the run.
struct StatsPanel {
    Ref<Engine::Widget> GlobalStatsObj;
    Ref<Engine::Button> CloseButton;
    Ref<Node> CharacterStatsContent;
    Ref<Node> GlobalStatContainerTransform;
    Ref<Engine::Button> GlobalStatsButton;

    static StatsPanel Build(Node& parent);

    /// Heads the bonus rows that are added next.
    void AddGroupHeading(std::string_view term) const;
};

} // namespace MyScript
