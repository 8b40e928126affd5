/*
 * Holds the references to the shop window's parts that Build creates and ShopManager drives, which
 * keeps the layout apart from the shop's logic.
 */
#pragma once

#include "engine/ui/Controls.h"
#include "game/config/Forward.h"

namespace MyScript {

class TextLocalizeImageTextButton;

struct ShopPanel {
    Ref<Node> ShopObj;
    Ref<Engine::Button> CloseButton;
    Ref<Node> ShopContentTransform;
    Ref<TextLocalizeImageTextButton> RefreshShopButtonReference;
    Ref<Node> FreeRefreshShopCountObj;
    Ref<Engine::Text> FreeRefreshShopCountText;

    static ShopPanel Build(Node& parent);
};

} // namespace MyScript
