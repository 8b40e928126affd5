#pragma once

#include "engine/ui/Controls.h"
#include "game/config/Forward.h"

namespace MyScript {

struct ShopPanel {
    Ref<Node> ShopObj;
    Ref<Engine::Button> CloseButton;
    Ref<Node> ShopContentTransform;
    Ref<Engine::Button> RefreshShopButton;
    Ref<Node> FreeRefreshShopCountObj;
    Ref<Engine::Text> FreeRefreshShopCountText;

    static ShopPanel Build(Node& parent);
};

} // namespace MyScript
