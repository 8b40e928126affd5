/*
 * Lays out the card for one buff and keeps references to the parts that change. The labels start
 * empty, so whoever builds a card must fill them in through those references.
 */
#include "game/progression/buffs/PermanentBuffContainerReference.h"

namespace MyScript {

using namespace Engine;

PermanentBuffContainerReference& PermanentBuffContainerReference::Build(Node& parent, Ui::Name name, Sprite icon) {
    Widget& card = Ui::Card(parent, name, {.Padding = {10, 8}, .Gap = 0});
    auto& row = AddHolder<PermanentBuffContainerReference>(card);

    Widget& head = Ui::Row(card, "Head", {.Gap = 6});
    Ui::Icon(head, "Icon", icon, 40);
    row.TitleLocalize = Ui::Label(head, "TitleLocalize", {}, Theme::Body.OneLine(), {.Grow = 1});
    // The arrow and the value share one parent, so both can be shown or hidden together.
    row.NextLevelObj = Ui::Row(head, "NextLevelObj", {.Gap = 2});
    Ui::Icon(*row.NextLevelObj, "Arrow", Icons::ArrowRight, 16).Tint = Palette::Green;
    row.NextLevelValueText =
        Ui::Value(*row.NextLevelObj, "NextLevelValueText", {}, Theme::Number.Sized(20).In(Palette::Green));
    row.LevelText = Ui::Pill(head, "LevelText", {}, Palette::Gold, {.MinWidth = 40, .Padding = {8, 0}});

    Widget& body = Ui::Row(card, "Body");
    row.DescriptionLocalize = Ui::Label(body, "DescriptionLocalize", {}, Theme::Caption, {.Height = 64, .Grow = 1});
    row.CostButtonReference = ImageTextButtonReference::Build(body, "CostButtonReference", {}, Theme::Positive,
                                                              {.Width = 120, .Padding = 8, .Gap = 4});
    // Before a :: only types and namespaces are looked up, so this finds the class and not the
    // member of the same name.
    row.UIFlashImage = UIFlashImage::Build(card);
    row.UIFlashImage->FlashColor = Palette::Gold.WithAlpha(0.35f);
    return row;
}

} // namespace MyScript
