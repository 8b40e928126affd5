#pragma once

#include "game/core/ui/FocusImageReference.h"

namespace MyScript {

class TabGroup;

/// Passes what happens to the button on its node to its group.
class TabButton final : public Engine::Component {
public:
    void Show(FocusImageReference::State state);

    Ref<class TabGroup> TabGroup;
    Ref<class FocusImageReference> FocusImageReference;

private:
    void OnCreate() override;
};

/// A row of tabs, each of which shows one page:
///     auto& tabs = TabGroup::Build(window.Body, "Tabs");
///     tabs.AddTab("DailyTab", "Quest/Daily", Ui::List(window.Body, "Daily"));
class TabGroup final : public Engine::Component {
public:
    static TabGroup& Build(Node& parent, Engine::Ui::Name name, const Engine::Layout& layout = {});
    TabButton& AddTab(Engine::Ui::Name name, Engine::Ui::Term term, Node& content);

    void OnTabEnter(TabButton& tab);
    void OnTabExit(TabButton&) { ResetTabs(); }

    /// A tab that is not of this group shows the first page.
    void OnTabSelected(TabButton& tab);

    /// Takes the marks off every tab but the selected one.
    void ResetTabs();

    /// Leaves no tab selected and no page shown.
    void ForceResetTabs();

    std::vector<Ref<TabButton>> TabButtons;
    std::vector<Ref<Node>> TabContentObjs;
    bool FocusFirstButtonOnStart = true;
    Ref<TabButton> SelectedTabButton;

private:
    void OnStart() override;
};

/// Shows each page while its toggle is on.
class ToggleGroupTab final : public Engine::Component {
public:
    void Add(Engine::Toggle& toggle, Node& content);
    void OnToggleValueChanged(std::size_t index, bool value) { ContentObjs.at(index)->SetActive(value); }

    std::vector<Ref<Engine::Toggle>> Toggles;
    std::vector<Ref<Node>> ContentObjs;
};

} // namespace MyScript
