/*
 * Connects the settings window to the systems that it controls, and keeps its values in the
 * settings record. The controls themselves hold the current values: IsOn reads a toggle,
 * GetSaveData collects from the controls, and SetSaveData writes to them before applying the
 * effects. A change by the player applies at once, and toggles save at once too, while slider
 * values are saved with the next save. The layout editor stands in for the window while the HUD is
 * being arranged.
 */
#include "game/frontend/SettingManager.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/host/Platform.h"
#include "engine/scene/Time.h"
#include "engine/storage/Config.h"
#include "engine/ui/Theme.h"
#include "game/core/Events.h"
#include "game/core/minimap/MinimapBehavior.h"
#include "game/core/save/SaveSystem.h"
#include "game/core/time/TimeStop.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/frontend/settings/HudLayoutEditor.h"

namespace MyScript {
namespace {

using Engine::Language;
using Engine::Localization;

constexpr float TestPurse = 10000.0f;
// This is both the step of the speed buttons and the lowest speed that they can reach.
constexpr float GameSpeedStep = 0.25f;

// Takes no data, because this manager is registered in OnCreate as the owner of the record.
void Save() {
    SaveSystem::Save(SaveDataType::Setting);
}

void SetVolume(SettingSoundType channel, float volume) {
    using Engine::AudioTrack;
    // Music and UI have tracks of their own, and every other channel ends up on the effects track.
    const bool isMusic = channel == SettingSoundType::BackgroundMusic;
    const AudioTrack track = isMusic                           ? AudioTrack::Music
                             : channel == SettingSoundType::UI ? AudioTrack::UI
                                                               : AudioTrack::Effects;
    Engine::Audio::Instance().SetTrackVolume(track, volume);
}

bool IsWebAddress(std::string_view address) {
    return address.starts_with("https://") || address.starts_with("http://");
}

} // namespace

SettingManager::SettingManager() {
    Engine::ConfigReader::Open("config/settings.json", [this](Engine::ConfigReader& in) {
        in.Required("IsTestBuild", _isTestBuild);
        in.Required("CurrentGameVersion", _currentGameVersion);
        in.Required("MinAdjustSizeMultiplier", _minAdjustSizeMultiplier);
        in.Required("MaxAdjustSizeMultiplier", _maxAdjustSizeMultiplier);
        in.Required("InviteAddress", _inviteAddress);
        // The comparison with the maximum is strict, so 0.5 and 2 would pass while 1 and 1 would
        // not. The fields' initial values are such a pair, so the config has to supply a real
        // range.
        in.Check(_minAdjustSizeMultiplier >= 0.5f && _minAdjustSizeMultiplier < _maxAdjustSizeMultiplier,
                 "MinAdjustSizeMultiplier", "must be at least 0.5, and below the maximum");
        // An empty address is allowed, and BindPages then makes the chat button unusable.
        in.Check(_inviteAddress.empty() || IsWebAddress(_inviteAddress), "InviteAddress",
                 "must be an http or https address");
    });
}

// There is no second copy of the setting, so the answer is right even before it has been saved. At
// is used without a check, so the panel needs a toggle for each setting that is asked for.
bool SettingManager::IsOn(SettingGameplayType setting) {
    return Instance().Panel.GameplayToggles.At(setting)->IsOn();
}
bool SettingManager::IsAdjustingUI() {
    return Instance().LayoutEditor->IsEditing();
}

// Keeps the flag, the button to the test page and logging in step, so change the flag through here
// and not directly.
void SettingManager::SetTestBuild(bool isTestBuild) {
    Instance()._isTestBuild = isTestBuild;
    Instance().Panel.TestButton->SetShown(isTestBuild);
    Engine::Log::SetEnabled(isTestBuild);
}

void SettingManager::OnCreate() {
    SaveSystem::Own<SettingData>(*this);
    // The stop of time is attached to the window's node, so the code here only shows or hides the
    // window and does not handle time itself.
    Panel.SettingObj->Add<TimeStop>(StopTimeType::Setting);
    SetTestBuild(_isTestBuild);
    BindPages();
    BindControls();
    BindLayoutEditor();
    BindTestPage();

    // Whatever a record leaves out keeps its default.
    SetControls(SettingData{});
}

void SettingManager::OnEnable() {
    // The frame rate cap is set again after each generation, whatever cap was in force until then.
    Listen<Events::DungeonOnAfterGenerated>([this] { Apply(SettingGameplayType::FPS60); });

    // A download ends in the menu, with the window that it was started from out of the way.
    Listen<Events::GameManagerResetGame>([this] { Panel.SettingObj->SetActive(false); });
}

void SettingManager::BindPages() {
    // All three share one handler that toggles, so the same call opens the window from the HUD and
    // closes it from within.
    for (Engine::Button* button : {Panel.SettingButton, Panel.CloseButton, Panel.DimmedButton})
        button->OnClick.Connect(*this, &SettingManager::OnSettingButtonPressed);
    for (const auto& page : Panel.Pages) {
        // The handler keeps the address of this page, and ShowPage compares addresses to find it.
        // Panel.Pages must therefore not grow or be replaced once the buttons are bound.
        page.OpenButton->OnClick.Connect(*this, [this, &page] { ShowPage(&page); });
        page.BackButton->OnClick.Connect(*this, [this] { ShowPage(nullptr); });
    }

    Panel.ReturnToCharacterSelectionButton->OnClick.Connect(*this, [this] {
        // The button sits in the open window, so this toggle closes it and saves before the return
        // to the menu begins.
        OnSettingButtonPressed();
        Events::MainMenuReturnToCharacterSelection::Trigger();
    });
    Panel.JoinChatButton->IsInteractable = !_inviteAddress.empty();
    Panel.JoinChatButton->OnClick.Connect(*this, [this] { Engine::Platform::OpenUrl(_inviteAddress); });
}

void SettingManager::BindControls() {
    for (const auto& [setting, toggle] : Panel.GameplayToggles) {
        // The key is copied into the handler, which runs long after the loop variable is gone.
        toggle->OnValueChanged.Connect(*this, [this, setting = setting] {
            Apply(setting);
            Save();
        });
    }

    // A slider does not save as it moves: its value reaches the record when the window closes.
    for (const auto& [channel, controls] : Panel.SoundChannels) {
        controls.Slider->OnValueChanged.Connect(*this,
                                                [channel = channel](float volume) { SetVolume(channel, volume); });
        controls.MuteToggle->OnValueChanged.Connect(*this, [this, channel = channel] {
            ApplyMute(channel);
            Save();
        });
    }

    // The buttons only ask for the language. The highlight follows from the change event, so it is
    // also right when the language is changed elsewhere. The direct call below covers the start,
    // before any change has been announced.
    Panel.EnglishButton->OnClick.Connect(*this, [] { Localization::SetCurrentLanguage(Language::English); });
    Panel.VietnameseButton->OnClick.Connect(*this, [] { Localization::SetCurrentLanguage(Language::Vietnamese); });
    Localization::Instance().OnLanguageChanged.Connect(*this, [this] { ShowLanguage(); });
    ShowLanguage();
}

/// The editor takes the window's place, and its stop of time, until it hands both back.
void SettingManager::BindLayoutEditor() {
    LayoutEditor->RegisterPanels(_minAdjustSizeMultiplier, _maxAdjustSizeMultiplier);
    Panel.AdjustUIStartButton->OnClick.Connect(*this, [this] {
        // The editor starts before the window is hidden, and on confirming the window comes back
        // before the editor ends, so there is no gap between the two. The window is switched
        // directly, because OnSettingButtonPressed does nothing while the editor is active.
        LayoutEditor->Start();
        Panel.SettingObj->SetActive(false);
    });
    LayoutEditor->AdjustUIConfirmButton->OnClick.Connect(*this, [this] {
        Panel.SettingObj->SetActive(true);
        LayoutEditor->Confirm();
        Save();
    });
    // A reset is saved straight away and needs no confirmation.
    Panel.AdjustUIResetButton->OnClick.Connect(*this, [this] {
        LayoutEditor->Reset();
        Save();
    });
}

/// Only a test build shows the button that leads to this page.
void SettingManager::BindTestPage() {
    for (const auto& [currency, button] : Panel.TestReceiveButtons) {
        button->OnClick.Connect(*this, [currency = currency] {
            CurrencyManager::AddCurrency(currency, TestPurse, CurrencySourceType::Test);
        });
    }
    Panel.TestDecreaseGameSpeedButton->OnClick.Connect(*this, [this] { SetGameSpeed(_gameSpeed - GameSpeedStep); });
    Panel.TestIncreaseGameSpeedButton->OnClick.Connect(*this, [this] { SetGameSpeed(_gameSpeed + GameSpeedStep); });
    // UnlockAll is passed as it is, since it needs nothing from this manager.
    Panel.TestUnlockAllDifficultiesButton->OnClick.Connect(*this, DifficultyManager::UnlockAll);
    Panel.TestOpenDebugConsoleButton->OnClick.Connect(
        *this, [this] { Panel.DebugConsoleObj->SetActive(!Panel.DebugConsoleObj->IsActiveSelf()); });
    Panel.TestCurrentGameSpeed->SetText("Current Game Speed: 1");
}

// From 1 the steps down are 0.75, 0.5 and 0.25. One more press asks for 0, which is raised to
// 0.25, so the game cannot be halted or run backwards from here. There is no upper limit.
void SettingManager::SetGameSpeed(float speed) {
    _gameSpeed = std::max(speed, GameSpeedStep);
    Engine::Time::SetScale(_gameSpeed);
    Panel.TestCurrentGameSpeed->SetText(
        fmt::format("Current Game Speed: {}", Engine::NumberText::Fixed(_gameSpeed, 2)));
}

void SettingManager::OnSettingButtonPressed() {
    // While the layout is being edited the window is hidden, and toggling it would bring it up
    // over the editor.
    if (IsAdjustingUI()) return;

    const bool opens = !Panel.SettingObj->IsActiveSelf();
    Panel.SettingObj->SetActive(opens);
    // The window opens on the main page, even if it was closed on another one.
    if (opens) ShowPage(nullptr);
    // Saves on opening as well as on closing. The closing save is the one that picks up slider
    // values moved in the meantime.
    Save();
}

/// Null is the main page.
void SettingManager::ShowPage(const SettingsPanel::Page* shown) const {
    Panel.Title->SetTerm(shown ? shown->TitleTerm : "UI/Settings/Title");
    Panel.OptionObj->SetActive(!shown);
    for (const auto& page : Panel.Pages) page.Obj->SetActive(&page == shown);
}

void SettingManager::ShowLanguage() const {
    // Any language other than English highlights the Vietnamese button.
    const bool isEnglish = Localization::CurrentLanguage() == Language::English;
    Panel.EnglishButton->Look = isEnglish ? Engine::Theme::Golden : Engine::Theme::Secondary;
    Panel.VietnameseButton->Look = isEnglish ? Engine::Theme::Secondary : Engine::Theme::Golden;
}

// Pushes the toggle's present value to whatever depends on it. It changes no control and saves
// nothing, so SetSaveData can call it for every setting in turn.
void SettingManager::Apply(SettingGameplayType setting) const {
    const bool isOn = IsOn(setting);
    switch (setting) {
        case SettingGameplayType::FPS60: return Engine::Time::SetFrameRateCap(isOn ? 60 : 30);
        case SettingGameplayType::IncreaseMovementSpeed: return Events::PlayerUpdateMovementSpeed::Trigger();
        case SettingGameplayType::ShowEnemyHealthBar:
            return Events::SettingShowEnemyHealthBarToggleChanged::Trigger(isOn);
        case SettingGameplayType::ShowFPS: return Panel.ShowFPSObj->SetActive(isOn);
        case SettingGameplayType::UseSimpleFogOfWar:
            // A floor keeps the fog that it was made with.
            if (!DungeonGameManager::IsInDungeon()) DungeonGameManager::Instance().UseSimpleFogOfWar = isOn;
            return;
        case SettingGameplayType::ShowMinimapWhenCombat:
            // The minimap is only touched inside a dungeon, so a change made in the menu has no
            // effect on it at that moment.
            if (DungeonGameManager::IsInDungeon()) MinimapBehavior::Instance().Panel.MinimapObj->SetShown(isOn);
            return;
        default: return; // The rest are read at the moment they matter.
    }
}

// Muting leaves the slider alone, so its value is still there to return to: a slider at 0.7 gives
// 0 while muted and 0.7 again afterwards.
void SettingManager::ApplyMute(SettingSoundType channel) const {
    const auto& [slider, mute] = Panel.SoundChannels.At(channel);
    SetVolume(channel, mute->IsOn() ? 0.0f : slider->Value());
}

// The toggle and sound lists are not mentioned, so they keep the defaults that SettingData gives
// them.
SettingData SettingManager::GetDefaultSaveData() const {
    SettingData data{.GameVersion = _currentGameVersion};
    LayoutEditor->WriteTo(data);
    return data;
}

SettingData SettingManager::GetSaveData() const {
    // Both lists are emptied explicitly. Otherwise the entries pushed below would be added after
    // the defaults of SettingData, and settings would appear twice.
    SettingData data{.GameplayStats = {}, .SoundStats = {}, .GameVersion = _currentGameVersion};
    LayoutEditor->WriteTo(data);
    for (const auto& [setting, toggle] : Panel.GameplayToggles) data.GameplayStats.push_back({setting, toggle->IsOn()});
    for (const auto& [channel, controls] : Panel.SoundChannels)
        data.SoundStats.push_back({channel, controls.Slider->Value(), controls.MuteToggle->IsOn()});
    return data;
}

// An entry whose control is not on the panel is skipped, and a control that the data does not
// mention keeps its value. Nothing is notified, since a notified toggle would apply and save
// itself while the others still held old values.
void SettingManager::SetControls(const SettingData& data) const {
    for (const auto& [setting, isOn] : data.GameplayStats) {
        if (const auto* toggle = Panel.GameplayToggles.Find(setting)) (*toggle)->SetOnWithoutNotify(isOn);
    }
    for (const auto& [channel, volume, isMute] : data.SoundStats) {
        const auto* controls = Panel.SoundChannels.Find(channel);
        if (!controls) continue;
        controls->Slider->SetValueWithoutNotify(volume);
        controls->MuteToggle->SetOnWithoutNotify(isMute);
    }
}

// The controls must be set first, because Apply and ApplyMute read their values from them and not
// from the data. The closing save writes a full record with the current game version, including
// settings that the loaded one lacked.
void SettingManager::SetSaveData(const SettingData& data) {
    SetControls(data);
    LayoutEditor->ReadFrom(data);

    for (const auto& [setting, toggle] : Panel.GameplayToggles) Apply(setting);
    for (const auto& [channel, controls] : Panel.SoundChannels) ApplyMute(channel);
    Save();
}

} // namespace MyScript
