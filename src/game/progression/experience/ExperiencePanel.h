#pragma once

#include "engine/ui/Controls.h"
#include "game/config/Forward.h"

namespace MyScript {

/// The run's experience bar and level, which stand in the hero's part of the HUD.
struct ExperiencePanel {
    Ref<Engine::Bar> Slider;
    Ref<Engine::Text> CurrentValueText;
    Ref<Engine::Text> NextLevelText;
    Ref<Engine::Text> CurrentLevelText;

    static ExperiencePanel Build(Node& experienceSlot, Node& levelSlot);
};

} // namespace MyScript
