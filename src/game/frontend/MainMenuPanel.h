#pragma once

#include "game/config/Forward.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace MyScript {

/// The frame round the menu's steps: the backdrop, the heading and the way forward and back.
struct MainMenuPanel {
    Ref<Node> MenuObj;
    Ref<Engine::Text> StepTitle;

    /// Each step's panel goes in here, and fills it.
    Ref<Node> Steps;

    Ref<Engine::Button> MenuBackButton;
    Ref<Engine::Button> MenuNextButton;
    Ref<Engine::Button> MenuIntoTheDungeonButton;

    static MainMenuPanel Build(Node& parent);
};

} // namespace MyScript
