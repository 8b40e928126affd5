/*
 * Lays out the item popup and hands back references to the parts that change with the item. Build
 * makes a hidden window with two columns: BuildCard fills the first, and the second takes the stat
 * list and the controls from BuildActions. Both helpers write into the same panel, so a part can
 * be used only after the helper that makes it has run. No click is connected and no item is read
 * here; whoever holds the panel does both.
 */
#include "game/items/detail/ItemDetailPanel.h"

#include "game/core/ui/ButtonReferences.h"
#include "game/core/ui/RowReferences.h"
#include "game/dungeon/economy/CurrencyManager.h"

namespace MyScript {

using namespace Engine;

namespace {

void BuildCard(ItemDetailPanel& panel, Node& parent) {
    auto& card = Ui::Card(parent, "ItemCard", {.Width = 290, .Padding = 5, .Gap = 0});
    card.Skin.EdgeWidth = 3;
    card.Skin.Radius = 20;
    panel.Card = card;
    panel.RarityLocalize = Ui::Banner(card, "RarityLocalize", {}, Palette::Muted);

    auto& body = Ui::Column(card, "Facts", {.Grow = 1, .Padding = {12, 16, 12, 12}, .Justify = Justify::Centre});
    panel.IconRarityReference = IconRarityReference::Build(body, "IconRarityReference", 140);
    panel.TypeText = Ui::Value(body, "TypeText", {}, Theme::Caption.Centred(), {.MinHeight = 36});
    // Only the value text is kept, because the icon and the label stay the same whatever item is
    // shown.
    panel.LevelText = ImageTextLocalizeTextReference::Build(body, "Level", Icons::Upgrade, "General/Level").ValueText;
    panel.WeightText = ImageTextLocalizeTextReference::Build(body, "Weight", Icons::Weight, "UI/Item/Weight").ValueText;
    panel.ExperienceSlider = Ui::Bar(body, "ExperienceSlider", Palette::Violet, {.Height = 32});
    // The text is a child of the bar, so the bar has to be stored in the panel first.
    panel.ExperienceText = Ui::Value(*panel.ExperienceSlider, "ExperienceText", {}, Theme::Hud.Sized(20));
}

void BuildActions(ItemDetailPanel& panel, Node& parent) {
    panel.SellButtonReference = TextLocalizeImageTextButton::Build(
        parent, "SellButton", "UI/Item/Sell", CurrencyManager::GetCurrencySprite(CurrencyType::Bronze), Theme::Ember);
    panel.LockButton = Ui::Button(parent, "LockButton", Icons::Lock, "General/Lock");

    auto& preview = Ui::Row(parent, "LevelInfoObj");
    // Kept as a node so that the label, both buttons and the number can be shown or hidden
    // together.
    panel.LevelInfoObj = preview.GetNode();
    Ui::Label(preview, "Label", "UI/Item/Preview Level", Theme::Body, {.Grow = 1, .Padding = {12, 0}});
    panel.LevelInfoMinusButton = Ui::IconButton(preview, "LevelInfoMinusButton", Icons::Minus);
    panel.LevelInfoLevelText = Ui::Value(preview, "LevelInfoLevelText", {}, Theme::Heading, {.Width = 48});
    panel.LevelInfoPlusButton = Ui::IconButton(preview, "LevelInfoPlusButton", Icons::Plus);
}

} // namespace

ItemDetailPanel ItemDetailPanel::Build(Node& parent) {
    auto window = Ui::Window(parent, "ItemDetailModal", {}, {.Width = 820});
    window.Root.SetShown(false);

    ItemDetailPanel panel;
    panel.ModalObj = window.Root.GetNode();
    panel.DimmedButton = window.DimmedButton;
    panel.CloseButton = window.CloseButton;
    panel.NameText = window.Title;

    auto& columns = Ui::Row(window.Body, "Columns", {.Gap = 16});
    BuildCard(panel, columns);
    // Takes the width that the card leaves: at most 820 - 290 - 16 = 514. SpaceBetween keeps the
    // list at the top and the controls at the bottom.
    auto& right = Ui::Column(columns, "Right", {.Grow = 1, .Gap = 12, .Justify = Justify::SpaceBetween});
    panel.StatContentTransform = Ui::List(right, "StatContent", {.Gap = 6}).GetNode();
    BuildActions(panel, right);
    return panel;
}

} // namespace MyScript
