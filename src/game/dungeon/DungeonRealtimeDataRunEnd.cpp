/*
 * Takes a run from the hero's death or victory to its end by switching one state between none,
 * revive and recap, which decides the panel on screen. Free revives are spent first, then a single
 * rewarded ad; declining leads to the recap, where another ad can double the rewards once. A
 * button click only requests an ad: the revive or the doubling happens in OnOfferDone, when the ad
 * reports a reward. The flags that mark both offers as used last until the run's data is reset.
 */
#include "engine/base/NumberText.h"
#include "engine/ui/Controls.h"
#include "game/characters/player/Player.h"
#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/core/GetManager.h"
#include "game/core/KorvUtils.h"
#include "game/core/modals/ModalManager.h"
#include "game/core/services/AdManager.h"
#include "game/core/ui/UIManager.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/DungeonRealtimeData.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/frontend/CharacterSelectionManager.h"
#include "game/progression/experience/CharacterProgressionManager.h"

// Revives, the recap, and the two offers that a run may take once each.

namespace MyScript {
namespace {

using enum StatisticType;

std::string PlainValue(StatisticType type) {
    return Engine::NumberText::Plain(DungeonRealtimeData::GetValue(type));
}

// The reset event goes first, because the scoreboard answers it by clearing its data and closing
// the panels; the restart event comes last, when that is done.
void Restart() {
    Events::GameManagerResetGame::Trigger();
    Events::GameManagerAfterResetGame::Trigger();
    Events::DungeonRealtimeRestartButtonClicked::Trigger();
}

} // namespace

void DungeonRealtimeData::ListenForRunEnd() {
    using namespace Events;
    // Bound to the first floor alone, since the bonus is added to the count and would pile up if
    // every floor granted it.
    Listen<DungeonOnFirstLevelGenerated>([this] { HandleReviveProgression(); });
    Listen<PlayerOnDeath>([this] {
        // A last stray shot must not take the victory's recap away.
        if (!DungeonGameManager::IsDungeonCompleted()) SetCompleteState(DungeonCompleteState::Revive);
    });
    // Closes the panel for a free revive and an ad revive alike, so neither path has to do it.
    Listen<PlayerRevive>([this] { SetCompleteState(DungeonCompleteState::None); });
    Listen<DungeonOnRecap>([this] { SetCompleteState(DungeonCompleteState::Recap); });
    Listen(&DungeonRealtimeData::OnOfferDone);
}

void DungeonRealtimeData::BindButtons() {
    Panel.ReviveButton->OnClick.Connect(*this, &DungeonRealtimeData::OnReviveButtonClick);
    // Turning the revive down goes straight to the recap.
    Panel.ReviveRecapButton->OnClick.Connect(*this, [this] { SetCompleteState(DungeonCompleteState::Recap); });
    Panel.x2RewardsButton->OnClick.Connect(*this, &DungeonRealtimeData::OnX2RewardsButtonClick);
    Panel.RestartButton->OnClick.Connect(*this, Restart);
    Panel.CharacterSelectionButton->OnClick.Connect(*this,
                                                    [] { Events::MainMenuReturnToCharacterSelection::Trigger(); });
    Panel.LeaderboardButton->OnClick.Connect(*this,
                                             [] { Events::ServerSignIn::Trigger(SignInType::EndlessLeaderboard); });
}

// Both panels are set from the one state, so at most one of them is visible. The texts are filled
// in on entry, and the recap starts with undoubled rewards. The event goes out last and carries
// the previous state as well, so listeners can tell which change took place.
void DungeonRealtimeData::SetCompleteState(DungeonCompleteState state) {
    const DungeonCompleteState before = std::exchange(_completeState, state);
    Panel.DungeonReviveObj->SetActive(state == DungeonCompleteState::Revive);
    Panel.DungeonRecapObj->SetActive(state == DungeonCompleteState::Recap);
    if (state == DungeonCompleteState::Revive) UpdateReviveText();
    if (state == DungeonCompleteState::Recap) UpdateRecapText(false);
    Events::DungeonOnCompleteStateChanged::Trigger(before, state);
}

// Assigns the count instead of adding to it, so it has to run before HandleReviveProgression,
// whose bonus it would otherwise wipe out.
void DungeonRealtimeData::GrantRevives(const Player& player) {
    _playerReviveTimes =
        player.PlayerStatsSo->ReviveTimes + GameManager::Instance().GameStatsConfiguration.DefaultRevivalTimes;
}

void DungeonRealtimeData::HandleReviveProgression() {
    const CharacterType hero = CharacterSelectionManager::CurrentSelectedCharacter();
    int revives = 0;
    // Each milestone is queried and truncated on its own, so fractions from different milestones
    // never combine: 1.5 and 1.5 give 2 revives, not 3.
    for (const int milestone : {5, 10, 15, 20}) {
        revives += Engine::TruncateToInt(
            CharacterProgressionManager::SumMilestones(hero, CharacterProgressionCustomType::Revive, {milestone}));
    }

    // Lasting levels only ever give revives.
    if (revives > 0) _playerReviveTimes += revives;
}

/// The tutorial cannot be lost.
bool DungeonRealtimeData::HasFreeRevive() const {
    return _playerReviveTimes > 0 || DifficultyManager::IsTutorial();
}

void DungeonRealtimeData::UpdateReviveText() {
    Panel.ReviveTimesText->SetText(std::to_string(_playerReviveTimes));
    // The image marks a revive that costs an ad. With 1 revive left the button shows without it;
    // with 0 left and the ad unused it shows with it; once the ad is used too, the button
    // disappears.
    Panel.ReviveButtonImageObj->SetActive(!HasFreeRevive() && !_isReceivedAdRevive);
    Panel.ReviveButton->SetShown(HasFreeRevive() || !_isReceivedAdRevive);
    Panel.ReviveDefeatedLocalizeText->SetTerm(DungeonGameManager::Instance().GetRandomDefeatLocalizeText());
}

// Free revives go before the ad. The ad branch changes no state here, so an ad that ends without a
// reward leaves the offer open.
void DungeonRealtimeData::OnReviveButtonClick() {
    if (HasFreeRevive()) {
        DungeonGameManager::Instance().ReviveAtLastRoom();
        --_playerReviveTimes;
    } else if (!_isReceivedAdRevive) {
        AdManager::ShowRewardedAd(RewardVideoAdType::ReviveOnce);
    }
}

// Fills the whole recap anew on each call, so DoubleRewards can call it again to refresh the
// amounts. The flag only picks the colour of the reward rows; the numbers come from the current
// run's values.
void DungeonRealtimeData::UpdateRecapText(bool x2Rewards) {
    const bool paysRewards = !DifficultyManager::IsSpecialMode();
    const bool isEndless = DifficultyManager::IsEndlessMode();
    // Depends on whether the dungeon was completed, not on how the recap was reached, so giving up
    // a revive reads as a run over.
    Panel.RecapTitle->SetTerm(DungeonGameManager::IsDungeonCompleted() ? "UI/Run/Victory" : "UI/Run/Run Over");
    Panel.RecapHero->Sprite = GetManager::Player()->PlayerStatsSo->Icon;
    Panel.RecapEndlessGameModeObj->SetActive(isEndless);
    Panel.LeaderboardButton->SetShown(isEndless);
    Panel.RecapRewardObj->SetActive(paysRewards);
    Panel.ChestCollectedText->SetActive(paysRewards);
    Panel.x2RewardsButton->SetShown(paysRewards && !_isReceivedX2RewardAd);
    Panel.RestartButton->SetShown(paysRewards);

    Panel.HighestEndlessFloorText->SetValueText(PlainValue(HighestEndlessGameModeFloor));
    Panel.TotalSecondsText->SetValueText(
        KorvUtils::ConvertTimeSpanToReadableFormat(std::chrono::duration<double>(GetValue(TotalTimeInDungeon))));
    Panel.EnemyDefeatedText->SetValueText(PlainValue(EnemyDefeated));
    Panel.ChestCollectedText->SetValueText(PlainValue(ChestCollected));
    Panel.TotalDamageDealtText->SetValueText(KorvUtils::NumToStr(GetValue(TotalDamageDealt)));
    Panel.TotalDamageTakenText->SetValueText(KorvUtils::NumToStr(GetValue(TotalDamageTaken)));

    const std::string color =
        GetManager::GetTextColor(x2Rewards ? GetManager::TextColor::Positive : GetManager::TextColor::Normal);
    // The closing tag ends the colour that the prefix opens, so only the value is tinted.
    const auto showReward = [&](RecapTextContainer& row, const auto& value) {
        row.SetValueText(fmt::format("{}{}</color>", color, value));
    };
    showReward(*Panel.GoldCollectedText, PlainValue(GoldCollected));
    showReward(*Panel.CharacterProgressionExperienceText, _characterProgressionExperience);
    showReward(*Panel.CharacterProgressionLevelText, _characterProgressionLevel);
    // A run that gained no levels hides the row instead of showing a zero.
    Panel.CharacterProgressionLevelText->SetActive(_characterProgressionLevel > 0);
}

// Checks the flag again, though UpdateRecapText also hides the button once the offer is used.
void DungeonRealtimeData::OnX2RewardsButtonClick() {
    if (_isReceivedX2RewardAd) {
        ModalManager::CreateErrorModal(ErrorType::ActionCanBeDoneOnce);
    } else {
        AdManager::ShowRewardedAd(RewardVideoAdType::X2RewardsRecapDungeon);
    }
}

void DungeonRealtimeData::OnOfferDone(const Events::AdManagerOnAdDone& offer) {
    // An ad that was not rewarded changes nothing, so both offers stay available after it.
    if (!offer.IsRewarded) return;
    if (offer.Type == RewardVideoAdType::X2RewardsRecapDungeon) DoubleRewards();
    if (offer.Type == RewardVideoAdType::ReviveOnce) {
        // Marked as used before the revive starts, so anything the revive sets off already sees
        // the offer as taken. The count of free revives is left as it is.
        _isReceivedAdRevive = true;
        DungeonGameManager::Instance().ReviveAtLastRoom();
    }
}

// Pays the run's rewards a second time by adding amounts equal to those already collected: 120
// gold pays another 120 and the recap then shows 240.
void DungeonRealtimeData::DoubleRewards() {
    // Read once up front, because ModifyValue changes the statistic and a later read would no
    // longer give the original amount.
    const float gold = GetValue(GoldCollected);
    CurrencyManager::AddCurrency(CurrencyType::Gold, gold, CurrencySourceType::X2RewardAd);
    ModifyValue(GoldCollected, gold);
    // Both totals are passed by value, so raising the fields inside does not alter the amounts
    // being granted.
    GrantProgression(_characterProgressionExperience, _characterProgressionLevel);
    // Has to be set before the recap is refreshed, since the refresh uses it to hide the button.
    _isReceivedX2RewardAd = true;
    UpdateRecapText(true);
}

} // namespace MyScript
