#pragma once

#include "game/config/Forward.h"

namespace Engine {
class Bar;
class Button;
class Text;
} // namespace Engine

namespace MyScript {

/// The endless mode's clock and enemy count, and the button that starts a floor.
struct EndlessHud {
    Ref<Node> FloorInfoObj;
    Ref<Engine::Text> TimerLabel;
    Ref<Engine::Text> TimerTimeLeft;
    Ref<Engine::Bar> TimerSlider;
    Ref<Engine::Text> EnemyLeftText;
    Ref<Engine::Button> StartTheFloorButton;

    static EndlessHud Build(Node& parent);
};

} // namespace MyScript
