/*
 * Draws a picture in a rarity frame, with marks for special and unique things and a row of pips.
 * Build makes the parts once. The UpdateUI overloads for items and powerups look up their values
 * and pass them to the last overload, which alone touches the widgets.
 */
#include "game/core/ui/IconRarityReference.h"

#include "game/config/items/ItemBaseStatsSo.h"
#include "game/core/GetManager.h"
#include "game/progression/powerups/PowerupManager.h"

namespace MyScript {

using namespace Engine;

namespace {

const Sprite Frame("ui/RarityFrame");
const Sprite Pip("ui/RarityPip");

} // namespace

IconRarityReference& IconRarityReference::Build(Node& parent, Ui::Name name, float size, const Layout& layout) {
    Image& frame = Ui::Icon(parent, name, Frame, size, layout);
    auto& icon = AddHolder<IconRarityReference>(frame);
    icon.RarityImage = frame;
    // Sizes are shares of the frame: at the default 64 the picture is about 46, the marks 18 and
    // the pips 12.
    icon.IconImage = Ui::Icon(frame, "IconImage", {}, size * 0.72f, {.Offset = {0, size * -0.02f}});

    const float mark = size * 0.28f;
    icon.SpecialIconObj = Ui::Icon(frame, "SpecialIconObj", Icons::Star, mark, {.Anchor = Anchor::TopLeft}).GetNode();
    icon.UniqueIconObj =
        Ui::Icon(frame, "UniqueIconObj", Icons::Crown, mark, {.Anchor = Anchor::Top, .Offset = {0, size * -0.07f}})
            .GetNode();
    icon.SpecialIconObj->SetActive(false);
    icon.UniqueIconObj->SetActive(false);

    Widget& pips = Ui::Row(frame, "Pips", {.Anchor = Anchor::Bottom, .Gap = size * -0.05f});
    // Starts at 1 to make one pip fewer than there are rarities, because the lowest shows none.
    for (std::size_t i = 1; i < Members<RarityType>().size(); ++i)
        icon._pips.emplace_back(Ui::Icon(pips, "Pip", Pip, size * 0.19f))->SetShown(false);
    return icon;
}

void IconRarityReference::UpdateUI(const ItemBaseStatsSo& itemStatsSo) {
    UpdateUI(itemStatsSo.IconSprite, itemStatsSo.RarityType, itemStatsSo.Is(ItemType::Special),
             itemStatsSo.Is(ItemType::Unique));
}

void IconRarityReference::UpdateUI(PowerupType type) {
    // The two flags are left at false, which also clears marks that an item may have left on this
    // icon.
    UpdateUI(PowerupManager::GetPowerupIcon(type), PowerupManager::BaseStats(type).RarityType);
}

void IconRarityReference::UpdateUI(Sprite icon, RarityType rarity, bool isSpecial, bool isUnique) {
    SetActive(true);
    IconImage->Sprite = icon;
    RarityImage->Tint = GetManager::RarityColor(rarity);
    SpecialIconObj->SetActive(isSpecial);
    UniqueIconObj->SetActive(isUnique);
    for (std::size_t i = 0; i < _pips.size(); ++i) {
        // The third rarity is above the first two members, so it shows two pips. This relies on
        // Members listing the rarities in rising order.
        _pips[i]->SetShown(rarity > Members<RarityType>()[i]);
        _pips[i]->Tint = RarityImage->Tint;
    }
}

} // namespace MyScript
