#pragma once

#include "engine/ui/Controls.h"
#include "game/config/Forward.h"

namespace MyScript {

/// The menu's step for permanent buffs. It fills its parent, and starts hidden.
struct PermanentBuffPanel {
    Ref<Engine::Widget> Obj;
    Ref<Engine::Widget> WeaponStatsContentTransform;
    Ref<Engine::Widget> CharacterStatsContentTransform;
    Ref<Engine::Widget> OtherStatsContentTransform;
    Ref<Engine::Button> InfoButton;

    static PermanentBuffPanel Build(Node& parent);
};

} // namespace MyScript
