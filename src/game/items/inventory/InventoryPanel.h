/*
 * Bundles references to the inventory's controls, so that the code that lays them out stays apart
 * from the code that fills and toggles them.
 */
#pragma once

#include "engine/ui/Controls.h"
#include "game/config/Forward.h"

namespace MyScript {

class BaseHighlighterReference;

struct InventoryPanel {
    Ref<Node> InventoryObj;
    Ref<Node> InventoryItemsContentTransform;
    Ref<Engine::Text> InventoryEquippedWeightText;
    Ref<Engine::Bar> WeightBar;
    Ref<Engine::Button> CloseButton;
    Ref<Engine::Button> InventoryButton;
    Ref<BaseHighlighterReference> InventoryButtonHighlighterReference;

    static InventoryPanel Build(Node& parent);
};

} // namespace MyScript
