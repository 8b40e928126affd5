/*
 * Builds the widget tree of the permanent buff step and returns a struct of references to the
 * parts that other code fills or listens to. Three columns, one for each stat family, stand above
 * a footer with the balance, the refund and the reset button. No click is connected and no amount
 * is set here, so the step stays hidden and blank until its owner takes over.
 */
#include "game/progression/buffs/PermanentBuffPanel.h"

#include "game/core/ui/UIManager.h"

namespace MyScript {

using namespace Engine;

namespace {

// Returns the inner list and not the column, so rows added to the result land under the banner.
Widget& AddFamily(Widget& families, Ui::Name name, Ui::Term title, Color color) {
    Widget& column = Ui::Panel(families, "Family", {.Grow = 1, .Padding = 4, .Gap = 0});
    Ui::Banner(column, "Title", title, color, {.Height = 40});
    return Ui::List(Ui::Column(column, "Rows", {.Grow = 1, .Padding = {10, 8, 12, 8}}), name, {.Grow = 1, .Gap = 6});
}

CurrencyRewardContainerReference& AddAmount(Widget& footer, Ui::Name name, Ui::Term label) {
    Widget& strip = Ui::Strip(footer, "Amount", {.Padding = {16, 4}, .Gap = 12});
    Ui::Label(strip, "Label", label, Theme::Caption.OneLine());
    return CurrencyRewardContainerReference::Build(strip, name);
}

} // namespace

PermanentBuffPanel PermanentBuffPanel::Build(Node& parent) {
    PermanentBuffPanel panel;
    panel.Obj = Ui::Column(parent, "PermanentBuffObj", {.Anchor = Anchor::Fill, .Gap = 12});
    panel.Obj->Entrance = Entrance::Fade;
    panel.Obj->SetShown(false);

    // The row of columns grows while the footer does not, which leaves the spare height to the
    // buff lists.
    Widget& families = Ui::Row(*panel.Obj, "Families", {.Grow = 1, .Gap = 12});
    panel.WeaponStatsContentTransform =
        AddFamily(families, "WeaponStatsContentTransform", "UI/Permanent Buff/Weapon", Palette::Ember);
    panel.CharacterStatsContentTransform =
        AddFamily(families, "CharacterStatsContentTransform", "UI/Permanent Buff/Character", Palette::Green);
    panel.OtherStatsContentTransform =
        AddFamily(families, "OtherStatsContentTransform", "UI/Permanent Buff/Other", Palette::Violet);

    Widget& footer = Ui::Panel(*panel.Obj, "Footer", {.Padding = {12, 8}, .Gap = 12}, Flow::Row);
    panel.InfoButton = Ui::IconButton(footer, "PermanentBuffInfoButton", Icons::Info);
    panel.GoldInfoContainerReference = AddAmount(footer, "GoldInfoContainerReference", "UI/Progression/You Have");
    // The hint is the one footer part that grows, so it takes the free width and keeps the refund
    // and the reset button at the far end.
    Ui::Label(footer, "Hint", "UI/Permanent Buff/Hint", Theme::Caption.Centred(), {.Grow = 1});
    panel.TotalGoldSpentContainerReference =
        AddAmount(footer, "TotalGoldSpentContainerReference", "UI/Permanent Buff/Refund");
    panel.ResetStatsContainerReference = TextLocalizeImageTextButton::Build(
        footer, "ResetStatsContainerReference", "UI/Permanent Buff/Reset", {}, Theme::Danger, {.MinWidth = 200});
    return panel;
}

} // namespace MyScript
