/*
 * Declares the references through which a boss's health bar is shown, hidden and filled.
 */
#pragma once

#include "game/config/Forward.h"

namespace Engine {
class Bar;
class Widget;
} // namespace Engine

namespace MyScript {

struct BossBarPanel {
    Ref<Engine::Widget> BossHPContainerObj;
    Ref<Engine::Bar> BossHPSlider;

    static BossBarPanel Build(Node& parent);
};

} // namespace MyScript
