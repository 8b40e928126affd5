/*
 * Builds two pieces of item interface and leaves them hidden: the gallery window, with one titled
 * section per listed category, and the strip that holds experience bars. ItemManager fills the
 * sections and toggles the gallery, while ItemStats puts bars into the strip.
 */
#include "game/items/AllItemsPanel.h"

#include "game/core/ui/UIManager.h"
#include "game/items/ItemManager.h"

namespace MyScript {

using namespace Engine;

namespace {

// Sets both which categories have a section and their order from top to bottom. A type that is not
// listed, such as Special, gets none.
constexpr ItemType ListedTypes[] = {ItemType::MeleeWeapon, ItemType::RangeWeapon, ItemType::Armor,
                                    ItemType::Boots,       ItemType::Ring,        ItemType::Scroll,
                                    ItemType::Gloves,      ItemType::Shield,      ItemType::Necklace};

Node& AddSection(Node& list, ItemType type) {
    auto& section = Ui::Card(list, NameOf(type), {.Padding = {18, 10}, .Gap = 12}, Flow::Row);
    Ui::Label(section, "Heading", ItemManager::GetItemTypeLocalizeText(type), Theme::Body.Sized(24), {.Width = 150});
    return Ui::Grid(section, fmt::format("AllItemInfo{}Content", type), {.Grow = 1, .Gap = 6});
}

} // namespace

AllItemsPanel AllItemsPanel::Build(Node& parent) {
    auto window = Ui::Window(parent, "AllItemInfoObj", "UI/All Items/Title", {.Width = 1056});
    window.Root.SetShown(false);

    AllItemsPanel panel;
    panel.AllItemInfoObj = window.Root.GetNode();
    panel.AllItemInfoCloseButton = window.CloseButton;
    panel.AllItemInfoDimmedButton = window.DimmedButton;
    panel.AllItemInfoButton = UIManager::AddMenuButton(MenuSlot::AllItems, "AllItemInfoButton", Icons::Book);

    auto& list = Ui::List(window.Body, "AllItemInfoList");
    // ItemManager::OnCreate walks this map to spawn the cells, so a section has to be in it to be
    // filled.
    for (const ItemType type : ListedTypes) panel.Sections[type] = AddSection(list, type);
    return panel;
}

ItemExperiencePanel ItemExperiencePanel::Build(Node& parent) {
    auto& holder = Ui::Stack(parent, "ItemExperienceInfoObj", {.Anchor = Anchor::Bottom, .Offset = {0, -12}});
    holder.Entrance = Entrance::Fade;
    // ItemStats::SetShowProgressBar shows the holder once the content has a bar.
    holder.SetShown(false);
    return {holder.GetNode(), Ui::Column(holder, "ItemExperienceInfoContent", {.Gap = 2}).GetNode()};
}

} // namespace MyScript
