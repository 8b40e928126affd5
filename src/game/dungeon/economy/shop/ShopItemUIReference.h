#pragma once

#include "engine/ui/Controls.h"
#include "game/config/Forward.h"
#include "game/core/ui/UIOnHoldEvent.h"

namespace MyScript {

class FocusImageReference;
class IconRarityReference;

/// A row of the shop's panel. A tap or a hold on it opens the item's popup.
class ShopItemUIReference final : public UIOnHoldEvent {
public:
    static void Build(Node& node);

    /// Shows a row of the stock, and answers to that one from now on.
    void Initialization(ShopItem& shopItem);

    Ref<Engine::Button> ItemButton;
    Ref<Engine::Text> NameText;
    Ref<Engine::Text> RarityText;
    Ref<Engine::Text> LevelText;
    Ref<Engine::Text> WeightText;
    Ref<Node> LockObj;
    Ref<class IconRarityReference> IconRarityReference;
    Ref<Engine::Button> BuyButton;
    Ref<class FocusImageReference> FocusImageReference;

private:
    void OnCreate() override;

    Ref<ShopItem> _shopItem;
};

} // namespace MyScript
