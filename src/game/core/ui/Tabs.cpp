/*
 * Turns pointer events on buttons into a choice of tab, and shows the page that belongs to it.
 * Each TabButton passes enter, exit and click to its TabGroup, which keeps tabs and pages in two
 * lists matched by index. In ToggleGroupTab there is no selection: each toggle drives its own
 * page.
 */
#include "game/core/ui/Tabs.h"

namespace MyScript {

using namespace Engine;
using Focus = FocusImageReference::State;

// The closures read TabGroup when an event arrives, since AddTab sets that field only after adding
// the component.
void TabButton::OnCreate() {
    auto& button = GetNode().Get<Button>();
    button.OnPointerEnter.Connect(*this, [this] { TabGroup->OnTabEnter(*this); });
    button.OnPointerExit.Connect(*this, [this] { TabGroup->OnTabExit(*this); });
    button.OnClick.Connect(*this, [this] { TabGroup->OnTabSelected(*this); });
}

void TabButton::Show(Focus state) {
    FocusImageReference->SetCurrentState(state);
    Ui::SelectTab(GetNode().Get<Button>(), state == Focus::Both);
}

TabGroup& TabGroup::Build(Node& parent, Ui::Name name, const Layout& layout) {
    return Ui::Row(parent, name, layout).GetNode().Add<TabGroup>();
}

TabButton& TabGroup::AddTab(Ui::Name name, Ui::Term term, Node& content) {
    Node& node = Ui::Tab(GetNode(), name, term);
    auto& tab = node.Add<TabButton>();
    tab.TabGroup = this;

    // A tab's colour says all there is to say, so it has no marks.
    tab.FocusImageReference = node.Add<FocusImageReference>();
    TabButtons.emplace_back(tab);
    TabContentObjs.emplace_back(content);
    return tab;
}

void TabGroup::OnStart() {
    if (FocusFirstButtonOnStart && !SelectedTabButton && !TabButtons.empty()) OnTabSelected(*TabButtons.front());
}

void TabGroup::OnTabEnter(TabButton& tab) {
    ResetTabs();
    if (&tab != SelectedTabButton) tab.Show(Focus::Selected);
}

void TabGroup::OnTabSelected(TabButton& tab) {
    // Set before ResetTabs, which skips the selected tab and so clears the former one.
    SelectedTabButton = tab;
    ResetTabs();
    tab.Show(Focus::Both);

    const auto found = std::find(TabButtons.begin(), TabButtons.end(), &tab);
    const std::size_t index = found == TabButtons.end() ? 0 : found - TabButtons.begin();
    for (std::size_t i = 0; i < TabContentObjs.size(); ++i) TabContentObjs[i]->SetActive(i == index);
}

void TabGroup::ResetTabs() {
    for (TabButton* tab : TabButtons) {
        if (tab != SelectedTabButton) tab->Show(Focus::None);
    }
}

void TabGroup::ForceResetTabs() {
    SelectedTabButton = nullptr;
    ResetTabs();
    for (Node* content : TabContentObjs) content->SetActive(false);
}

void ToggleGroupTab::Add(Toggle& toggle, Node& content) {
    // The index is taken before the toggle is appended, so the first gets 0 and the third 2. The
    // page keeps its present state until its toggle changes.
    toggle.OnValueChanged.Connect(*this,
                                  [this, index = Toggles.size()](bool isOn) { OnToggleValueChanged(index, isOn); });
    Toggles.emplace_back(toggle);
    ContentObjs.emplace_back(content);
}

} // namespace MyScript
