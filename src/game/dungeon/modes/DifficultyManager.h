/*
 * Gives the rest of the game one place to ask for the run's difficulty. The static functions reach
 * the single instance, so callers need no reference to it. The private handlers answer menu, enemy
 * and boss events, and share the unlock table and the panel with the static functions.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/config/dungeon/DifficultyStatsSo.h"
#include "game/core/events/EnemyEvents.h"
#include "game/core/events/FlowEvents.h"
#include "game/dungeon/modes/DifficultyPanel.h"

namespace MyScript {

// A declaration is enough here, since the functions below only name the type as a result or a
// reference. Code that calls them needs the full type.
struct DifficultyData;

/// The difficulty of the run, and which difficulties the player has earned by killing bosses.
class DifficultyManager final : public Engine::Singleton<DifficultyManager> {
public:
    DifficultyManager();

    static DifficultyType CurrentDifficulty() { return Instance()._currentDifficulty; }
    static void SetCurrentDifficulty(DifficultyType difficulty);

    static bool IsTutorial() { return CurrentDifficulty() == DifficultyType::Tutorial; }
    static bool IsEndlessMode() { return CurrentDifficulty() == DifficultyType::Endless; }

    /// In a special mode rooms neither fight nor pay, and most lasting rewards are off.
    static bool IsSpecialMode();

    static const DifficultyStats& GetCurrentDifficultyStats();
    static int GetBonusProgressionExperience() { return GetCurrentDifficultyStats().CharacterProgressionBonus; }

    // Reads with a fallback instead of At, so a difficulty without an entry can be asked about
    // too.
    static bool IsDifficultyUnlocked(DifficultyType difficulty) {
        return Instance().DifficultyUnlocks.ValueOr(difficulty);
    }

    /// For test builds. It saves.
    static void UnlockAll();

    static ErrorType ValidateDifficultySelection();

    static std::string GetDifficultyTitleTerm(DifficultyType difficulty);
    static std::string GetDifficultyDescriptionTerm(DifficultyType difficulty);

    static DifficultyData GetSaveData();
    static void SetSaveData(const DifficultyData& data);

    DifficultyStatsSo StatsSo;
    FlatMap<DifficultyType, bool> DifficultyUnlocks;
    DifficultyPanel Panel;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void OnDifficultyButtonPressed(DifficultyType difficulty);
    void OnMenuStepChanged(const Events::MainMenuOnStateChanged& change);
    void OnDifficultyChanged(const Events::DifficultyManagerDifficultyChanged& change);
    void ResetUIPanel();

    void TeachDefaultAbilities(const Events::EnemyOnInitialized& spawn);
    void UnlockForBoss(const Events::EnemyOnBossDeath& death);
    void Unlock(DifficultyType difficulty);

    // Written only by SetCurrentDifficulty, so that a change does not pass without its event. None
    // means that no card is chosen.
    DifficultyType _currentDifficulty = DifficultyType::None;
};

} // namespace MyScript
