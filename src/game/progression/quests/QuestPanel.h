#pragma once

#include "engine/ui/Controls.h"
#include "game/config/Forward.h"

namespace MyScript {

class CurrencyRewardContainerReference;
class DotNotification;
class StatContainerReference;

/// The window of daily quests and achievements, which starts hidden, and the menu button that opens it.
struct QuestPanel {
    /// One of the two lists, and the dot on its tab.
    struct Page {
        Ref<DotNotification> NavigationDotNotification;
        Ref<Engine::Widget> Content;
        Ref<Engine::Button> Toggle;
    };

    Ref<Engine::Button> QuestAchievementButton;
    Ref<Engine::Widget> Obj;
    Ref<Engine::Button> CloseButton;
    Ref<Engine::Button> DimmedButton;
    Page Quests;
    Page Achievements;
    Ref<CurrencyRewardContainerReference> CurrencyContainerReference;
    Ref<Engine::Button> ClaimAllButtonReference;

    /// The daily timer writes the time left until the quests start again.
    Ref<StatContainerReference> ResetTimeContainerReference;

    static QuestPanel Build(Node& parent);
};

} // namespace MyScript
