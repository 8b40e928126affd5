#pragma once

#include "game/config/Forward.h"

namespace Engine {
class Button;
class Slider;
class Text;
class Toggle;
} // namespace Engine

namespace MyScript {

/// The settings window: a main page of buttons, and the pages that they open.
struct SettingsPanel {
    struct Page {
        Ref<Node> Obj;
        Ref<Engine::Button> OpenButton;
        Ref<Engine::Button> BackButton;
        std::string TitleTerm;
    };

    struct SoundChannel {
        Ref<Engine::Slider> Slider;
        Ref<Engine::Toggle> MuteToggle;
    };

    Ref<Engine::Button> SettingButton;
    Ref<Node> SettingObj;
    Ref<Engine::Text> Title;
    Ref<Engine::Button> CloseButton;
    Ref<Engine::Button> DimmedButton;

    Ref<Node> OptionObj;
    std::vector<Page> Pages;
    Ref<Engine::Button> JoinChatButton;
    Ref<Engine::Button> ReturnToCharacterSelectionButton;

    /// In the order of the save record.
    FlatMap<SettingGameplayType, Ref<Engine::Toggle>> GameplayToggles;
    FlatMap<SettingSoundType, SoundChannel> SoundChannels;
    Ref<Engine::Button> EnglishButton, VietnameseButton;
    Ref<Engine::Button> AdjustUIStartButton, AdjustUIResetButton;

    /// Left free for the cloud copy's controls.
    Ref<Node> GameDataSlot;

    Ref<Engine::Button> TestButton;
    FlatMap<CurrencyType, Ref<Engine::Button>> TestReceiveButtons;
    Ref<Engine::Button> TestDecreaseGameSpeedButton, TestIncreaseGameSpeedButton;
    Ref<Engine::Text> TestCurrentGameSpeed;
    Ref<Engine::Button> TestUnlockAllDifficultiesButton, TestOpenDebugConsoleButton;

    Ref<Node> DebugConsoleObj;
    Ref<Node> ShowFPSObj;

    static SettingsPanel Build(Node& parent);
};

} // namespace MyScript
