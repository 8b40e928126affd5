#pragma once

#include "game/config/Forward.h"

namespace Engine {
class Button;
class Image;
class Widget;
} // namespace Engine

namespace MyScript {

class BaseHighlighterReference;

struct MinimapPanel {
    /// All of it, backdrop included.
    Ref<Engine::Widget> MinimapObj;
    Ref<Engine::Button> DimmedButton;

    /// The map's frame, in the corner or in the middle. Its tap opens the large view.
    Ref<Engine::Button> MinimapButton;
    Ref<Engine::Image> MinimapImage;
    Ref<BaseHighlighterReference> MinimapHighlighterReference;

    /// What shows only around the large view.
    Ref<Engine::Widget> MinimapInfoContainerObj;
    Ref<Engine::Button> CloseMinimapButton;

    static MinimapPanel Build(Node& parent);

    /// Moves the frame to the middle at its large size, or back to its corner.
    void SetExpanded(bool isExpanded) const;
};

} // namespace MyScript
