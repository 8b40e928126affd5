/*
 * Lays out the shop's dialog, with a list for the stock above a footer that holds the free re-roll
 * count and the re-roll button. It connects no handlers: the returned references are what
 * ShopManager uses to wire the buttons, spawn rows and update the text.
 */
#include "game/dungeon/economy/shop/ShopPanel.h"

#include "game/core/ui/ButtonReferences.h"
#include "game/core/ui/RowReferences.h"
#include "game/dungeon/economy/CurrencyManager.h"

namespace MyScript {

using namespace Engine;

ShopPanel ShopPanel::Build(Node& parent) {
    auto dialog = Ui::Dialog(parent, "ShopObj", "UI/Shop/Title",
                             {.Anchor = Anchor::BottomLeft, .Width = 560, .Height = 600, .Padding = {12, 12}});
    // Starts hidden; ShopManager shows it when the merchant is used.
    dialog.Frame.SetShown(false);

    ShopPanel panel;
    panel.ShopObj = dialog.Frame.GetNode();
    panel.CloseButton = dialog.CloseButton;
    panel.ShopContentTransform = Ui::List(dialog.Body, "ShopContent", {.Grow = 1, .Gap = 6}).GetNode();

    auto& footer = Ui::Row(dialog.Body, "Footer", {.Gap = 12, .Justify = Justify::End});
    const auto& free =
        StatContainerReference::Build(footer, "FreeRefreshShopCount", "UI/Shop/Free Re-rolls", {.Grow = 1});
    panel.FreeRefreshShopCountObj = free.Obj;
    panel.FreeRefreshShopCountText = free.ValueText;
    panel.RefreshShopButtonReference = TextLocalizeImageTextButton::Build(
        footer, "RefreshShopButton", "UI/Shop/Re-roll", CurrencyManager::GetCurrencySprite(CurrencyType::Bronze),
        Theme::Ember, {.Width = 280});
    return panel;
}

} // namespace MyScript
