/*
 * Connects the quest window to the manager that keeps the goals. Clicks go to the manager's claim
 * methods, and its signals come back to redraw the row concerned, so the screen stores no progress
 * of its own. Rows are built once, from the configured goals, and kept by type for those redraws.
 * Each redraw also refreshes the claim-all button, whose state depends on the page in view.
 */
#include "game/progression/quests/QuestScreen.h"

#include "engine/base/Math.h"
#include "game/core/Events.h"
#include "game/core/services/SoundManager.h"
#include "game/core/time/TimeStop.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/dungeon/economy/Purchase.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/progression/quests/QuestAchievementManager.h"
#include "game/progression/quests/QuestContainerReference.h"

namespace MyScript {
namespace {

using Goals = QuestAchievementManager;

const QuestPanel& Panel() {
    return Goals::Instance().Panel;
}

// Serves both kinds of goal: the page decides where the row goes and the function pointer which
// claim method its button calls.
template <class Type>
QuestContainerReference& AddRow(const QuestPanel::Page& page, Type type, std::string_view term, void (*claim)(Type)) {
    auto& row =
        QuestContainerReference::Build(*page.Content, fmt::format("{}Goal", type), Goals::BaseStats(type).Icon, term);
    row.CurrencyRewardReference->SetIcon(CurrencyManager::GetCurrencySprite(Goals::Instance().StatsSo.Currency));
    // The row's dot reports to its own page's tab, so a claimable achievement does not mark the
    // quest tab.
    row.ClaimButtonReference->DotNotification->SetParentNotification(*page.NavigationDotNotification);
    row.ClaimButtonReference->Button->OnClick.Connect(row, [type, claim] {
        claim(type);
        SoundManager::PlaySound(SoundType::ItemSell);
    });
    return row;
}

} // namespace

void QuestScreen::OnCreate() {
    Panel().Obj->GetNode().Add<TimeStop>(StopTimeType::Quest, true);
    // Rows come before the signals are connected, because the handlers look the row up by type and
    // would find none.
    AddRows();
    ShowPage(Panel().Quests);
    Goals::Instance().OnQuestChanged.Connect(*this, &QuestScreen::UpdateQuestUI);
    Goals::Instance().OnAchievementChanged.Connect(*this, &QuestScreen::UpdateAchievementUI);

    // The menu button, the close button and the dimmed area share one handler, since it toggles
    // the window.
    for (Engine::Button* button : {Panel().QuestAchievementButton, Panel().CloseButton, Panel().DimmedButton}) {
        button->OnClick.Connect(*this, [this] { OnQuestAchievementButtonClick(); });
    }
    Panel().Quests.Toggle->OnClick.Connect(*this, [this] { ShowPage(Panel().Quests); });
    Panel().Achievements.Toggle->OnClick.Connect(*this, [this] { ShowPage(Panel().Achievements); });
    Panel().ClaimAllButtonReference->OnClick.Connect(*this, [this] { OnClaimAllButtonClick(); });
}

void QuestScreen::AddRows() {
    const QuestAchievementStatsSo& statsSo = Goals::Instance().StatsSo;
    for (const auto& [type, goal] : statsSo.QuestBaseStats) {
        QuestContainerReferences[type] = AddRow(Panel().Quests, type, Goals::GetQuestDescriptionTranslationTerm(type),
                                                Goals::OnClaimQuestRewardButtonClick);
        // The row is stored first, as the update fetches it from the map. It is needed because no
        // signal has yet told the screen about progress made or loaded before now.
        UpdateQuestUI(type);
    }
    for (const auto& [type, goal] : statsSo.AchievementBaseStats) {
        AchievementContainerReferences[type] =
            AddRow(Panel().Achievements, type, Goals::GetAchievementDescriptionTranslationTerm(type),
                   Goals::OnClaimAchievementRewardButtonClick);
        UpdateAchievementUI(type);
    }
}

void QuestScreen::OnEnable() {
    Listen<Events::DungeonOnAfterGenerated>(
        [] { Panel().QuestAchievementButton->SetShown(!DifficultyManager::IsTutorial()); });
    Listen<Events::GameManagerResetGame>([this] {
        // The handler toggles, so calling it while the window is closed would open it on a reset.
        if (Panel().Obj->IsShown()) OnQuestAchievementButtonClick();
    });
    Listen<Events::GameManagerState>([](const auto& game) {
        if (game.NewState == GameState::Menu) Panel().QuestAchievementButton->SetShown(true);
    });
    Listen<Events::CurrencyManagerDiamondChanged>(
        [] { Purchase::ShowBalance(*Panel().CurrencyContainerReference, Goals::Instance().StatsSo.Currency); });
}

void QuestScreen::OnQuestAchievementButtonClick() {
    Panel().Obj->SetShown(!Panel().Obj->IsShown());
}

// Claims for the page in view and leaves the other alone. Every row is tried, as the claim methods
// turn away goals that are not ready. The sound plays once for the whole batch.
void QuestScreen::OnClaimAllButtonClick() {
    if (Panel().Quests.Content->IsShown()) {
        for (const auto& [type, row] : QuestContainerReferences) Goals::OnClaimQuestRewardButtonClick(type);
    } else {
        for (const auto& [type, row] : AchievementContainerReferences) Goals::OnClaimAchievementRewardButtonClick(type);
    }
    SoundManager::PlaySound(SoundType::ItemSell);
}

void QuestScreen::ShowPage(const QuestPanel::Page& page) {
    for (const QuestPanel::Page* each : {&Panel().Quests, &Panel().Achievements}) {
        // Pages are told apart by address, so the argument has to be one of the panel's own two; a
        // copy would match neither and hide both lists.
        each->Content->SetShown(each == &page);
        Engine::Ui::SelectTab(*each->Toggle, each == &page);
    }
    // Reads which list is shown, so it has to follow the loop.
    UpdateClaimAllButton();
}

void QuestScreen::UpdateQuestUI(QuestType type) {
    // Rounded down to agree with the claim rule: at 9.7 of 10 the row reads 9, while rounding to
    // 10 would show a full goal that cannot be claimed yet.
    QuestContainerReferences.At(type)->Show({.Value = Engine::FloorToInt(Goals::GetQuestValue(type)),
                                             .Goal = Goals::GetQuestGoalValue(type),
                                             .Reward = Goals::GetQuestReward(type),
                                             .CanClaim = Goals::CanClaimQuestReward(type),
                                             .IsComplete = Goals::IsQuestRewardClaimed(type)});
    UpdateClaimAllButton();
}

void QuestScreen::UpdateAchievementUI(AchievementType type) {
    // Already rounded by the manager, which uses the same number to decide on the claim, so the
    // row and its button agree.
    AchievementContainerReferences.At(type)->Show({.Value = Goals::GetAchievementValue(type),
                                                   .Goal = Goals::GetAchievementGoalValue(type),
                                                   .Reward = Goals::GetAchievementReward(type),
                                                   .CanClaim = Goals::CanClaimAchievementReward(type),
                                                   .IsComplete = Goals::IsAchievementCompleted(type)});
    UpdateClaimAllButton();
}

// One claimable goal on the page in view is enough to enable the button. A goal waiting on the
// other page does not count until its tab is chosen.
void QuestScreen::UpdateClaimAllButton() {
    Panel().ClaimAllButtonReference->IsInteractable = Panel().Quests.Content->IsShown()
                                                          ? Goals::CanClaimAllDailyQuestReward()
                                                          : Goals::CanClaimAllAchievementReward();
}

} // namespace MyScript
