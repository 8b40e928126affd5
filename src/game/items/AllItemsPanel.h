#pragma once

#include "engine/ui/Controls.h"
#include "game/config/Forward.h"

namespace MyScript {

/// The gallery of every item in the game, by category.
struct AllItemsPanel {
    Ref<Node> AllItemInfoObj;
    Ref<Engine::Button> AllItemInfoButton;
    Ref<Engine::Button> AllItemInfoCloseButton;
    Ref<Engine::Button> AllItemInfoDimmedButton;

    /// Where the cells of each listed category go.
    FlatMap<ItemType, Ref<Node>> Sections;

    static AllItemsPanel Build(Node& parent);
};

/// The place on the HUD for the experience bars of equipped items.
struct ItemExperiencePanel {
    Ref<Node> ItemExperienceInfoObj;
    Ref<Node> ItemExperienceInfoContent;

    static ItemExperiencePanel Build(Node& parent);
};

} // namespace MyScript
