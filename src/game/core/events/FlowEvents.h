#pragma once

#include <filesystem>

#include "engine/base/EventBus.h"
#include "game/config/Forward.h"

namespace MyScript {

/// What the system refused to do with a save file. The last two keep every save file from being read or written: the
/// journal of a download that did not finish cannot be read, nor the folder, so the files that it replaced are not
/// known; or the folder cannot be read, and it is not even known whether there is such a journal.
enum class SaveFailureKind { Writing, Reading, Moving, ReadingJournal, ReadingFolder };

} // namespace MyScript

namespace MyScript::Events {

/// The top-level state was set, changed or not. It is stored first, so the two fields are always equal.
struct GameManagerState : Engine::Event<GameManagerState> {
    GameState OldState;
    GameState NewState;
};

/// Everything clears what it holds of the run.
struct GameManagerResetGame : Engine::Event<GameManagerResetGame> {};

/// Follows the reset; the stat registries start again from zero.
struct GameManagerAfterResetGame : Engine::Event<GameManagerAfterResetGame> {};

/// The step is stored first, so the two fields are always equal.
struct MainMenuOnStateChanged : Engine::Event<MainMenuOnStateChanged> {
    MainMenuState OldState;
    MainMenuState NewState;
};

/// The one way into the menu: after a load, from the recap and from the settings.
struct MainMenuReturnToCharacterSelection : Engine::Event<MainMenuReturnToCharacterSelection> {};

struct MainMenuOnIntoTheDungeonButtonClicked : Engine::Event<MainMenuOnIntoTheDungeonButtonClicked> {};

/// Follows the reset.
struct DungeonRealtimeRestartButtonClicked : Engine::Event<DungeonRealtimeRestartButtonClicked> {};

/// Every record has been handed to its owner. Saving is still off.
struct SaveOnLoaded : Engine::Event<SaveOnLoaded> {};

/// Saving is on again.
struct SaveOnAfterLoaded : Engine::Event<SaveOnAfterLoaded> {};

/// A record stopped being saved, and the player has not been told of it. A write that fails is told of when it is the
/// first since every write last worked, or fails for a reason not told of since; it is tried again and again. A file
/// that cannot be read, set aside, removed or restored is left as it is, so its record is not saved until a later load
/// reads it; each such file is told of once.
struct SaveOnFailed : Engine::Event<SaveOnFailed> {
    int ErrorNumber;
    const std::filesystem::path& Folder;
    SaveFailureKind Kind = SaveFailureKind::Writing;
};

struct SettingShowEnemyHealthBarToggleChanged : Engine::Event<SettingShowEnemyHealthBarToggleChanged> {
    bool IsOn;
};

/// Asks for the sign-in chain to be run for a purpose.
struct ServerSignIn : Engine::Event<ServerSignIn> {
    SignInType Type;
};

struct AdManagerOnAdDone : Engine::Event<AdManagerOnAdDone> {
    RewardVideoAdType Type;
    bool IsRewarded;
};

/// Published before the new step is stored.
struct TutorialOnStateChanged : Engine::Event<TutorialOnStateChanged> {
    TutorialStateType OldState;
    TutorialStateType NewState;
};

/// A step's time ran out, or its toast was tapped.
struct TutorialOnDone : Engine::Event<TutorialOnDone> {
    TutorialStateType State;
};

/// One of the two reasons is `None`.
struct TimeManagerOnActiveStopTimeChanged : Engine::Event<TimeManagerOnActiveStopTimeChanged> {
    const std::vector<StopTimeType>& ActiveStopTimes;
    StopTimeType AddStopType;
    StopTimeType RemoveStopType;
};

/// A new local day has begun.
struct TimeManagerDailyEvent : Engine::Event<TimeManagerDailyEvent> {};

struct DifficultyManagerDifficultyChanged : Engine::Event<DifficultyManagerDifficultyChanged> {
    DifficultyType OldDifficulty;
    DifficultyType Difficulty;
};

struct DifficultyManagerDifficultySelected : Engine::Event<DifficultyManagerDifficultySelected> {
    DifficultyType Difficulty;
};

struct CharacterSelectionCharacterChanged : Engine::Event<CharacterSelectionCharacterChanged> {
    enum CharacterType CharacterType;
};

struct CharacterSelectionCharacterSelected : Engine::Event<CharacterSelectionCharacterSelected> {
    enum CharacterType CharacterType;
};

struct CharacterSelectionOnCharacterSpawned : Engine::Event<CharacterSelectionOnCharacterSpawned> {
    class Player* Player;
};

} // namespace MyScript::Events
