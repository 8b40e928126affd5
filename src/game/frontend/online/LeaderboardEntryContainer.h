#pragma once

#include "game/core/save/SaveRecords.h"
#include "game/core/ui/Holder.h"

namespace MyScript {

/// One player's row on the leaderboard.
class LeaderboardEntryContainer final : public Engine::Component, public Holder {
public:
    /// The headings above the rows line up with these.
    static constexpr float RankWidth = 96.0f;
    static constexpr Engine::Layout Columns{.Padding = {12, 4, 24, 4}, .Gap = 16};

    static LeaderboardEntryContainer& Build(Node& parent, Engine::Ui::Name name);

    void Show(const ServerData::LeaderboardEntryStats& entry);

    Ref<Engine::Text> RankText;
    Ref<Engine::Text> NameText;
    Ref<Engine::Text> ScoreText;

private:
    Ref<Engine::Image> _crown;
};

} // namespace MyScript
