/*
 * Walks through the main menu and the settings by tapping named widgets, then reads the outcome
 * from the managers. The settings tests set a value, restart the game and look again, which shows
 * that the value went through the save file and did not merely stay in memory. Two of them hand
 * the game a record directly, to see what it makes of missing entries and of absurd positions.
 */
#include "engine/audio/Audio.h"
#include "engine/storage/UserFile.h"
#include "engine/ui/Canvas.h"
#include "game/TestGame.h"
#include "game/characters/player/PlayerReference.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveSystem.h"
#include "game/core/save/SaveWriter.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/frontend/MainMenuManager.h"
#include "game/frontend/SettingManager.h"

namespace MyScript {
namespace {

// The settings button must be in reach: it is on the main menu, but during a run the menu has to
// be opened first.
void OpenSettingsPage(TestGame& game, std::string_view button) {
    game.Tap("SettingButton");
    game.Tap(button);
}

TEST(MainMenu, StaysOnAStepUntilSomethingIsChosen) {
    TestGame game;
    // The first tap on the choice leaves the step with nothing chosen, so Next does not move on.
    // After the notice is closed, a second tap chooses it again and Next leads to the following
    // step.
    for (const auto& [choice, step] :
         {std::pair{"Lyra", MainMenuState::CharacterSelection}, {"Tutorial", MainMenuState::DifficultySelection}}) {
        game.Tap(choice);
        game.Tap("MenuNextButton");
        EXPECT_EQ(MainMenuManager::CurrentState(), step);
        game.Tap("CloseButton");
        game.Tap(choice);
        game.Tap("MenuNextButton");
    }
    EXPECT_EQ(GameManager::CurrentState(), GameState::Playing) << "a penniless tutorial skips the last two steps";
}

TEST(MainMenu, OffersTheBuffsToATutorialWithGoldAndStepsBack) {
    TestGame game;
    // Half a coin is enough to count as having gold. Three taps on Next then lead from the first
    // step to the fourth, and three on Back return.
    CurrencyManager::SetCurrency(CurrencyType::Gold, 0.5f);
    for (int i = 0; i < 3; ++i) game.Tap("MenuNextButton");
    EXPECT_EQ(MainMenuManager::CurrentState(), MainMenuState::PowerupCardSelection);
    for (int i = 0; i < 3; ++i) game.Tap("MenuBackButton");
    EXPECT_EQ(MainMenuManager::CurrentState(), MainMenuState::CharacterSelection);
    // The first step has nothing to go back to, so the driver finds no such button to tap and
    // throws.
    EXPECT_THROW(game.Tap("MenuBackButton"), Playtest::Failure);
}

TEST(Settings, SwitchesMutesAndLanguageOutlastARestart) {
    TestGame game;
    EXPECT_EQ(Engine::Time::FrameRateCap(), 30);
    OpenSettingsPage(game, "GameplayButton");
    // The order is a path through the pages: each back button returns to the list from which the
    // next page is opened.
    for (const char* name : {"FPS60", "ScreenShake", "GameplayBackButton", "SoundButton", "BackgroundMusicMuteToggle",
                             "EffectSlider", "SoundBackButton", "LanguageButton", "VietnameseButton", "CloseButton"})
        game.Tap(name);

    game.Restart();
    EXPECT_EQ(Engine::Time::FrameRateCap(), 60);
    EXPECT_FALSE(SettingManager::IsOn(SettingGameplayType::ScreenShake));
    EXPECT_EQ(Engine::Audio::Instance().TrackVolume(Engine::AudioTrack::Music), 0.0f);
    // The tap on the slider lands near its middle, hence about 0.5 with some slack.
    EXPECT_NEAR(Engine::Audio::Instance().TrackVolume(Engine::AudioTrack::Effects), 0.5f, 0.1f);
    EXPECT_TRUE(game.Sees("Chọn anh hùng"));
}

TEST(Settings, WhatARecordLeavesOutKeepsItsDefault) {
    TestGame game(TestGame::Stage::Built);
    // The record is valid but has no entries. A missing entry must not be read as off or as
    // silence.
    SettingManager::Instance().SetSaveData({.GameplayStats = {}, .SoundStats = {}});
    EXPECT_TRUE(SettingManager::IsOn(SettingGameplayType::AutoEquipItem));
    EXPECT_EQ(Engine::Audio::Instance().TrackVolume(Engine::AudioTrack::Music), 1.0f);
}

TEST(Settings, AMovedAndResizedHudStaysSoUntilItIsReset) {
    TestGame game;
    // Looked up anew at each call, so that after the restart it gives the panel of the new session
    // and not one of the old.
    const auto dash = []() -> Engine::Widget& { return *PlayerReference::Instance().Panel.DashButtonObj; };
    const Vec2 home = dash().Layout.Offset;
    game.StartRun();

    game.Tap("MenuButton");
    OpenSettingsPage(game, "AdjustUIButton");
    game.Tap("AdjustUIStartButton");
    game.Drag("DashButtonObj", {-40, -60});
    game.Tap("DashButtonSizeSlider");
    EXPECT_EQ(Engine::Time::Scale(), 0.0f);
    game.Tap("AdjustUIConfirmButton");

    game.Restart();
    EXPECT_LT(Distance(dash().Layout.Offset, home + Vec2{-40, -60}), 1.0f);
    EXPECT_EQ(dash().GetNode().LocalScale().X, 1.25f);

    // The restart led back to the main menu, so the settings open without the menu button this
    // time.
    OpenSettingsPage(game, "AdjustUIButton");
    game.Tap("AdjustUIResetButton");
    EXPECT_EQ(dash().Layout.Offset, home);
    EXPECT_EQ(dash().GetNode().LocalScale().X, 1.0f);
}

TEST(Settings, AHudPanelSavedFarOffTheScreenComesBackOntoIt) {
    TestGame game;
    using enum HudElementType;
    game.Restart([&] {
        // 3e38 lies just below the largest float, about 3.4e38, so even doubling it would overflow
        // to infinity. The joystick's million is merely far away.
        SettingData settings{
            .UIPositions = {{StationaryMovementJoystick, {1e6f, -1e6f}}, {DashButton, {-3e38f, 3e38f}}}};
        const std::string key = SaveSystem::GetKey(SaveDataType::Setting);
        // Written with the game's own writer, key and tag, so that the positions are the only odd
        // thing about the file.
        Engine::ReplaceFile(game.DataFolder() / key,
                            SaveWriter::FileText(key, SaveSystem::GetTag(SaveDataType::Setting), settings));
    });
    game.StartRun();

    // At worst a panel's centre is on an edge.
    const Engine::Rect canvas{Vec2{-1, -1}, Engine::Canvas::Size() + Vec2{1, 1}};
    const HudPanel& hud = PlayerReference::Instance().Panel;
    for (const Engine::Widget* panel : {&*hud.StationaryMovementJoystickObj, &*hud.DashButtonObj})
        EXPECT_TRUE(canvas.Contains(panel->Bounds().Centre())) << panel->GetNode().Name();
}

} // namespace
} // namespace MyScript
