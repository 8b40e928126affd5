#pragma once

#include "game/frontend/online/LeaderboardEntryContainer.h"

namespace MyScript {

/// The endless mode's leaderboard window, which starts hidden: the best players, and under them the player's own row.
struct LeaderboardPanel {
    Ref<Engine::Widget> LeaderboardObj;
    Ref<Engine::Button> CloseButton;
    Ref<Engine::Button> DimmedButton;

    Engine::Prefab<LeaderboardEntryContainer> RowTemplate;
    Ref<Engine::Widget> LeaderboardContent;
    Ref<Engine::Text> EmptyText;

    Ref<Engine::Widget> PlayerObj;
    Ref<LeaderboardEntryContainer> PlayerLeaderboardEntryContainer;

    static LeaderboardPanel Build(Node& parent);
};

} // namespace MyScript
