/*
 * Keeps the chosen difficulty and the table of unlocked ones, and joins them to the menu, the
 * enemies and the save. A choice goes through SetCurrentDifficulty, which stores it and raises an
 * event, and the manager's own handler for that event redraws the panel. During a run, spawning
 * enemies receive the extra abilities of the harder difficulties, and boss deaths unlock further
 * difficulties and save. Loading merges the saved table into the present one and may replace the
 * current choice.
 */
#include "game/dungeon/modes/DifficultyManager.h"

#include "engine/storage/Config.h"
#include "engine/ui/Theme.h"
#include "game/characters/enemy/Enemy.h"
#include "game/characters/enemy/abilities/EnemyAbilityManager.h"
#include "game/core/GameManager.h"
#include "game/core/events/ToastDisplayer.h"
#include "game/core/save/SaveSystem.h"
#include "game/stats/Statistics.h"

namespace MyScript {
namespace {

using enum DifficultyType;

constexpr int LastFloor = 4;

/// Each difficulty is earned by killing one floor's boss on the difficulty before it.
constexpr struct {
    DifficultyType PlayedOn;
    int BossFloor;
    DifficultyType Earns;
} UnlockChain[] = {{Normal, 1, Hard}, {Hard, 2, VeryHard}, {VeryHard, 3, Extreme}, {Extreme, LastFloor, Hell}};

// The test rests on the order of the enum's values. Endless is left out whatever its place in that
// order.
bool IsAtLeast(DifficultyType difficulty) {
    return DifficultyManager::CurrentDifficulty() >= difficulty && !DifficultyManager::IsEndlessMode();
}

} // namespace

// The defaults go in first, so a difficulty that a save does not mention still has its entry.
DifficultyManager::DifficultyManager()
    : StatsSo(Engine::LoadConfig<DifficultyStatsSo>("config/dungeon/difficulty.json")) {
    for (const auto& [difficulty, isUnlocked] : DifficultyData::DefaultStats())
        DifficultyUnlocks[difficulty] = isUnlocked;
}

void DifficultyManager::OnCreate() {
    SaveSystem::Own<DifficultyData>(*this);
}

void DifficultyManager::OnEnable() {
    Listen(&DifficultyManager::OnMenuStepChanged);
    Listen(&DifficultyManager::OnDifficultyChanged);
    Listen(&DifficultyManager::TeachDefaultAbilities);
    Listen(&DifficultyManager::UnlockForBoss);
}

void DifficultyManager::OnStart() {
    const GameManager::SetUpScope setUp;
    for (const auto& [difficulty, choice] : Panel.DifficultyUIButtons) {
        choice.Button->OnClick.Connect(*this,
                                       [this, difficulty = difficulty] { OnDifficultyButtonPressed(difficulty); });
    }
    Panel.LeaderboardButton->OnClick.Connect(*this,
                                             [] { Events::ServerSignIn::Trigger(SignInType::EndlessLeaderboard); });
    SetCurrentDifficulty(Tutorial);
}

// The new value is stored before the event is raised, so a listener that asks for
// CurrentDifficulty gets the new one. Setting the same value again still raises the event.
void DifficultyManager::SetCurrentDifficulty(DifficultyType difficulty) {
    Events::DifficultyManagerDifficultyChanged::Trigger(std::exchange(Instance()._currentDifficulty, difficulty),
                                                        difficulty);
}

bool DifficultyManager::IsSpecialMode() {
    return Engine::Contains(Instance().StatsSo.SpecialDifficulties, CurrentDifficulty());
}

const DifficultyStats& DifficultyManager::GetCurrentDifficultyStats() {
    return Instance().StatsSo.DifficultyStatsList.At(CurrentDifficulty());
}

// This does more than check: with a difficulty chosen, it also raises the selected event, once per
// call.
ErrorType DifficultyManager::ValidateDifficultySelection() {
    if (CurrentDifficulty() == None) return ErrorType::DifficultyNotSelected;
    Events::DifficultyManagerDifficultySelected::Trigger(CurrentDifficulty());
    return ErrorType::None;
}

std::string DifficultyManager::GetDifficultyTitleTerm(DifficultyType difficulty) {
    return fmt::format("UI/Difficulty Selection/Difficulty/{}/Title", difficulty);
}

std::string DifficultyManager::GetDifficultyDescriptionTerm(DifficultyType difficulty) {
    return fmt::format("UI/Difficulty Selection/Difficulty/{}/Description", difficulty);
}

void DifficultyManager::OnDifficultyButtonPressed(DifficultyType difficulty) {
    // Pressing the card that is already chosen clears the choice to None, which
    // ValidateDifficultySelection then refuses.
    SetCurrentDifficulty(difficulty == _currentDifficulty ? None : difficulty);
}

void DifficultyManager::OnMenuStepChanged(const Events::MainMenuOnStateChanged& change) {
    ResetUIPanel();
    Panel.SelectionObj->SetActive(change.NewState == MainMenuState::DifficultySelection);
    Panel.LeaderboardButton->SetShown(IsEndlessMode() &&
                                      Statistics::GetValue(StatisticType::HighestEndlessGameModeFloor) > 0.0f);
}

void DifficultyManager::OnDifficultyChanged(const Events::DifficultyManagerDifficultyChanged& change) {
    ResetUIPanel();
    Panel.LeaderboardButton->SetShown(change.Difficulty == Endless);
    Panel.ContentTitle->SetTerm(GetDifficultyTitleTerm(change.Difficulty));
    Panel.ContentLocalizeText->SetTerm(GetDifficultyDescriptionTerm(change.Difficulty));
}

void DifficultyManager::ResetUIPanel() {
    for (const auto& [difficulty, choice] : Panel.DifficultyUIButtons) {
        Panel.ShowChoice(difficulty, IsDifficultyUnlocked(difficulty), difficulty == _currentDifficulty);
    }
}

void DifficultyManager::TeachDefaultAbilities(const Events::EnemyOnInitialized& spawn) {
    // The two tests do not exclude each other, so an enemy on Extreme gets the suicide ability on
    // top of the dash.
    if (IsAtLeast(VeryHard))
        spawn.Enemy->EnemyAbilityManager->Initialization(*StatsSo.DefaultAbilities.DefaultDashAbility);
    if (IsAtLeast(Extreme))
        spawn.Enemy->EnemyAbilityManager->Initialization(*StatsSo.DefaultAbilities.DefaultSuicideAbility);
}

void DifficultyManager::UnlockForBoss(const Events::EnemyOnBossDeath& death) {
    // Difficulty and floor both have to match exactly: the floor 2 boss on Hard earns VeryHard,
    // while the floor 3 boss on Hard earns nothing from the chain.
    for (const auto& link : UnlockChain) {
        if (link.PlayedOn == _currentDifficulty && link.BossFloor == death.DungeonLevel) Unlock(link.Earns);
    }
    // Endless has a rule of its own: the last floor's boss earns it on whatever difficulty, and
    // from VeryHard up the boss of an earlier floor does too.
    if (death.DungeonLevel == LastFloor || IsAtLeast(VeryHard)) Unlock(Endless);
    SaveSystem::Save(SaveDataType::Difficulty);
}

void DifficultyManager::Unlock(DifficultyType difficulty) {
    // The exchange returns the old value, so the toast appears only when the difficulty was still
    // locked. One without an entry counts as locked and is added here.
    if (std::exchange(DifficultyUnlocks[difficulty], true)) return;

    using Engine::Localization;
    const std::string news = fmt::format("{} {} {}", Localization::Translate("General/Difficulty"),
                                         Localization::Translate(GetDifficultyTitleTerm(difficulty)),
                                         Localization::Translate("General/Is Unlocked"));
    Events::ToastDisplayer::Trigger(news, Engine::Icons::Unlock, false, LayoutPositionType::BottomLeft, false, 4.0f);
}

// Changes only difficulties that already have an entry, and shows no toasts because it does not go
// through Unlock.
void DifficultyManager::UnlockAll() {
    for (auto& [difficulty, isUnlocked] : Instance().DifficultyUnlocks) isUnlocked = true;
    Instance().ResetUIPanel();
    SaveSystem::Save(SaveDataType::Difficulty);
}

DifficultyData DifficultyManager::GetSaveData() {
    DifficultyData data{.UnlockStats = {}};
    for (const auto& [difficulty, isUnlocked] : Instance().DifficultyUnlocks)
        data.UnlockStats.push_back({difficulty, isUnlocked});
    return data;
}

void DifficultyManager::SetSaveData(const DifficultyData& data) {
    // Entries are merged one by one: a value that the enum does not define is skipped, and a
    // difficulty absent from the save keeps its present state.
    for (const auto& [difficulty, isUnlocked] : data.UnlockStats) {
        if (Engine::IsDefined(difficulty)) Instance().DifficultyUnlocks[difficulty] = isUnlocked;
    }

    // A downloaded save may not have earned what was chosen before it. A run that it ends still needs some
    // difficulty's numbers until its floor is gone, so the choice is not simply cleared.
    if (!IsDifficultyUnlocked(CurrentDifficulty())) SetCurrentDifficulty(Normal);
}

} // namespace MyScript
