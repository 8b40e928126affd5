/*
 * Lays out the quest window and the menu button that belongs to it. Build connects no clicks and
 * fills in no goals; it returns references through which other code does so. Its two pages come
 * from AddPage, which pairs a tab with a list.
 */
#include "game/progression/quests/QuestPanel.h"

#include "game/core/ui/UIManager.h"

namespace MyScript {

using namespace Engine;

namespace {

QuestPanel::Page AddPage(Widget& tabs, Widget& body, std::string_view name, Ui::Term title,
                         DotNotification& parentDot) {
    Button& tab = Ui::Tab(tabs, fmt::format("{}Toggle", name), title);
    DotNotification& dot = DotNotification::Build(tab);
    // Links the tab's dot to the one on the menu button. The rows' dots are later linked to the
    // tab's, which makes a chain from a claimable goal up to the menu.
    dot.SetParentNotification(parentDot);
    // The values follow the order of Page's fields: dot, content, toggle.
    return {dot, Ui::List(body, fmt::format("{}Content", name), {.Grow = 1}), tab};
}

} // namespace

QuestPanel QuestPanel::Build(Node& parent) {
    QuestPanel panel;
    panel.QuestAchievementButton = UIManager::AddMenuButton(MenuSlot::Quests, "QuestAchievementButton", Icons::Quest);
    DotNotification& dot = DotNotification::Build(*panel.QuestAchievementButton);

    const auto window = Ui::Window(parent, "QuestAchievementObj", "Quest Achievement/Title",
                                   {.Width = 900, .Height = 684, .Padding = {18, 12}, .Gap = 10});
    panel.Obj = window.Root;
    panel.Obj->SetShown(false);
    panel.CloseButton = window.CloseButton;
    panel.DimmedButton = window.DimmedButton;

    // The order of building is the order in the body: tabs, then the two lists, then the footer.
    // Both lists share the same place, so one of them has to be hidden, which is left to the
    // screen.
    Widget& tabs = Ui::Row(window.Body, "Tabs", {.Gap = 12});
    panel.Quests = AddPage(tabs, window.Body, "DailyQuest", "Quest Achievement/Daily Quests", dot);
    panel.Achievements = AddPage(tabs, window.Body, "Achievement", "Quest Achievement/Achievements", dot);

    Widget& footer = Ui::Row(window.Body, "Footer", {.Gap = 12});
    panel.CurrencyContainerReference =
        CurrencyRewardContainerReference::Build(Ui::Strip(footer, "Purse"), "CurrencyContainerReference");
    panel.ResetTimeContainerReference = StatContainerReference::Build(
        footer, "ResetTimeContainerReference", "Quest Achievement/Reset Time", {.MinWidth = 340, .Padding = {16, 4}});
    // Stands between the purse and timer on one side and the claim-all button on the other, so the
    // order of these calls matters.
    Ui::Spacer(footer);
    panel.ClaimAllButtonReference =
        Ui::Button(footer, "ClaimAllButtonReference", "Quest Achievement/Claim All", Theme::Ember, {.MinWidth = 220});
    return panel;
}

} // namespace MyScript
