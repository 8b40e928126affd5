#pragma once

#include "game/progression/quests/QuestPanel.h"

namespace MyScript {

class QuestContainerReference;

/// Keeps the quest window true to `QuestAchievementManager`, and hands its taps on.
class QuestScreen final : public Engine::Singleton<QuestScreen> {
public:
    /// Opens or closes the window. In a fight, an open one pauses the game.
    void OnQuestAchievementButtonClick();

    /// Claims all that the open tab has to give.
    void OnClaimAllButtonClick();

    FlatMap<QuestType, Ref<QuestContainerReference>> QuestContainerReferences;
    FlatMap<AchievementType, Ref<QuestContainerReference>> AchievementContainerReferences;

private:
    void OnCreate() override;
    void OnEnable() override;

    void AddRows();
    void ShowPage(const QuestPanel::Page& page);
    void UpdateQuestUI(QuestType type);
    void UpdateAchievementUI(AchievementType type);
    void UpdateClaimAllButton();
};

} // namespace MyScript
