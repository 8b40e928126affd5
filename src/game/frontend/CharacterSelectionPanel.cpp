/*
 * Builds the menu's hero step as a row of three parts: a grid of portraits, a scrolling
 * description and an empty slot. Build makes the nodes under the given parent and hands back a
 * struct of references to them. It fills in no hero, so the name, the overall text and the
 * sections stay blank until DescribeHero writes to them.
 */
#include "game/frontend/CharacterSelectionPanel.h"

#include "engine/ui/Ui.h"
#include "game/core/ui/FocusImageReference.h"

namespace MyScript {
namespace {

namespace Ui = Engine::Ui;
namespace Theme = Engine::Theme;
using Engine::Align;

// Returns the three references that later code needs to reach one card: the button, its picture
// and its focus frame. The picture starts with no sprite.
CharacterSelectionPanel::PortraitUIReference AddPortrait(Node& grid, CharacterType hero) {
    auto& card = Ui::CardButton(grid, Engine::NameOf(hero),
                                {.Height = 166, .Padding = {9, 10}, .Gap = 4, .Justify = Engine::Justify::Centre});
    auto& image = Ui::Icon(card, "Image", {}, 100, {.AlignSelf = Align::Centre});
    Ui::Label(card, "Name", CharacterSelectionPanel::NameTerm(hero), Theme::Body.Sized(20).Centred().OneLine());
    return {card, image, FocusImageReference::Build(card, 14)};
}

// The heading becomes a sibling of the returned node, not a child. Emptying a section therefore
// leaves its heading standing, and a section without rows really has no children. The heading also
// ends the translation term: "Traits" gives "UI/Character Selection/Traits", so rewording it here
// changes the term that is looked up.
Node& AddSection(Node& list, std::string_view heading, Engine::Flow flow = Engine::Flow::Column) {
    Ui::Label(list, "Heading", fmt::format("UI/Character Selection/{}", heading),
              Theme::Caption.In(Engine::Palette::Gold), {.Padding = {4, 8, 4, 0}});
    return Ui::Add(list, heading, {.Gap = 6}, flow);
}

} // namespace

std::string CharacterSelectionPanel::NameTerm(CharacterType hero) {
    return fmt::format("Character/Name/{}", hero);
}

CharacterSelectionPanel CharacterSelectionPanel::Build(Node& parent) {
    CharacterSelectionPanel panel;
    auto& step = Ui::Row(parent, "CharacterSelectionObj",
                         {.Anchor = Engine::Anchor::Fill, .Gap = 16, .Justify = Engine::Justify::Centre});
    step.Entrance = Engine::Entrance::Fade;
    panel.Obj = step.GetNode();

    // Two gaps of 10 take 20 of the 396, which leaves at most 376 for three columns, about 125
    // each.
    auto& portraits =
        Ui::Grid(step, "PortraitPanelObj", {.Width = 396, .AlignSelf = Align::Centre, .Gap = 10, .Columns = 3});
    // The first member of the enum is skipped, so it gets neither a card nor an entry in
    // PortraitUIReferences.
    for (const CharacterType hero : Engine::Members<CharacterType>().subspan(1))
        panel.PortraitUIReferences[hero] = AddPortrait(portraits, hero);

    auto& details = Ui::Panel(step, "StatsPanelObj", {.MaxWidth = 640, .Grow = 1, .Padding = 16});
    // The name is added to the panel and not to the list below it, so it stays in place while the
    // description scrolls.
    panel.HeroName = Ui::Label(details, "HeroName", {}, Theme::Heading.Sized(32).Left(), {.Padding = {4, 0}});
    auto& list = Ui::List(details, "StatsPanelContent", {.Grow = 1, .Gap = 6});
    panel.StatsPanelContent = list;
    panel.OverallText = Ui::Label(list, "OverallText", {}, Theme::Caption, {.Padding = {4, 0}});
    panel.StartingItemsContent = AddSection(list, "Starting Items", Engine::Flow::Row);
    panel.OthersContent = AddSection(list, "Traits");
    panel.BuffStatContent = AddSection(list, "Bonuses");
    panel.StatModificationContent = AddSection(list, "Modifications");
    panel.PowerupContent = AddSection(list, "Powerups");
    panel.CantUseItemTypeContent = AddSection(list, "Cannot Use");

    panel.ProgressionSlot = Ui::Stack(step, "ProgressionSlot", {.Width = 340}).GetNode();
    return panel;
}

} // namespace MyScript
