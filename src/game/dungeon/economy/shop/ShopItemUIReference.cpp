/*
 * Builds the row's widgets, connects its clicks and fills it from a ShopItem. Build serves as the
 * builder of ShopManager's row template, OnCreate connects the handlers, and Initialization binds
 * the item that they act on. The handlers look the item up when they run, so a pooled row answers
 * for whichever item it was given last.
 */
#include "game/dungeon/economy/shop/ShopItemUIReference.h"

#include "game/config/items/ItemBaseStatsSo.h"
#include "game/core/GetManager.h"
#include "game/core/ui/FocusImageReference.h"
#include "game/core/ui/IconRarityReference.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/dungeon/economy/shop/ShopManager.h"
#include "game/items/detail/ItemDetailModal.h"

namespace MyScript {

using namespace Engine;

void ShopItemUIReference::Build(Node& node) {
    auto& card = Ui::CardButton(node, Ui::Self, {.Height = 78, .Padding = {7, 6}, .Gap = 10}, Flow::Row);
    card.Entrance = Entrance::Pop;
    auto& row = node.Add<ShopItemUIReference>();
    row.ItemButton = card;
    row.IconRarityReference = IconRarityReference::Build(card, "IconRarityReference", 66);

    auto& words = Ui::Column(card, "Words", {.Grow = 1, .Gap = 0, .Justify = Justify::Centre});
    row.NameText = Ui::Label(words, "NameText", {}, Theme::Body.Sized(24).OneLine());
    auto& facts = Ui::Row(words, "Facts", {.Gap = 12});
    row.RarityText = Ui::Label(facts, "RarityText", {}, Theme::Caption.OneLine());
    row.LevelText = Ui::Label(facts, "LevelText", {}, Theme::Caption.OneLine());
    auto& weight = Ui::Row(facts, "Weight", {.Gap = 3});
    Ui::Icon(weight, "Icon", Icons::Weight, 22);
    row.WeightText = Ui::Value(weight, "WeightText", {}, Theme::Caption.OneLine());

    row.LockObj = Ui::Icon(card, "LockObj", Icons::Lock, 36).GetNode();
    row.BuyButton = Ui::Button(card, "BuyButton", CurrencyManager::GetCurrencySprite(CurrencyType::Bronze), {},
                               Theme::Positive, {.Width = 132});
    row.FocusImageReference = FocusImageReference::Build(card, card.Skin.Radius);
}

void ShopItemUIReference::OnCreate() {
    // Serves the hold and, through the click handler below, the tap as well.
    OnHoldStart = [this] { ItemDetailModal::Instance().OpenDetailModal(*_shopItem); };
    ItemButton->OnClick.Connect(*this, [this] {
        // A press that already counted as a hold has opened the popup, so its click must not open
        // it again.
        if (!HasHeld()) OnHoldStart();
    });
    BuyButton->OnClick.Connect(*this, [this] { ShopManager::Instance().Buy(*_shopItem); });
}

// Runs inside ShopItem's constructor, where the item's stats and level are already set but its
// lock state has not yet been written to the row.
void ShopItemUIReference::Initialization(ShopItem& shopItem) {
    const ItemBaseStatsSo& item = shopItem.ItemBaseStatsSo;
    _shopItem = shopItem;
    IconRarityReference->UpdateUI(item);
    NameText->SetTerm(item.NameTerm());
    RarityText->SetTerm(GetManager::RarityTerm(item.RarityType));
    RarityText->Style.Color = GetManager::RarityColor(item.RarityType);
    LevelText->SetTerm("UI/Shop/Level", {{"value", std::to_string(shopItem.Level)}});
    WeightText->SetText(std::to_string(item.Weight));
}

} // namespace MyScript
