#pragma once

#include "engine/ui/Controls.h"
#include "engine/ui/ScrollList.h"
#include "game/config/Forward.h"

namespace MyScript {

/// A hero's lasting level and what each level gives, for the hero selection. It fills its parent, which should be at
/// least 340 wide.
struct ProgressionPanel {
    Ref<Engine::Button> InfoButton;

    /// Holds the experience bar, which stays put while the levels scroll.
    Ref<Engine::Widget> ExperienceContent;
    Ref<Engine::ScrollList> ProgressionLevelContainerContent;

    static ProgressionPanel Build(Node& parent);
};

} // namespace MyScript
