#pragma once

#include "engine/scene/Component.h"
#include "game/frontend/settings/SettingsPanel.h"

namespace MyScript {

class HudLayoutEditor;
struct SettingData;

/// The player's settings. All but the language are kept in the settings record.
class SettingManager final : public Engine::Singleton<SettingManager> {
public:
    using UIType = HudElementType;

    SettingManager();

    static bool IsOn(SettingGameplayType setting);
    static bool IsAdjustingUI();

    /// A test build logs, and has a page of cheats.
    static bool IsTestBuild() { return Instance()._isTestBuild; }
    static void SetTestBuild(bool isTestBuild);

    /// Opens the window, or closes it.
    void OnSettingButtonPressed();

    SettingData GetSaveData() const;
    SettingData GetDefaultSaveData() const;
    void SetSaveData(const SettingData& data);

    SettingsPanel Panel;
    Ref<HudLayoutEditor> LayoutEditor;

private:
    void OnCreate() override;
    void OnEnable() override;

    void BindPages();
    void BindControls();
    void BindLayoutEditor();
    void BindTestPage();

    void ShowPage(const SettingsPanel::Page* page) const;
    void ShowLanguage() const;
    void SetControls(const SettingData& data) const;
    void Apply(SettingGameplayType setting) const;
    void ApplyMute(SettingSoundType channel) const;
    void SetGameSpeed(float speed);

    bool _isTestBuild = false;
    int _currentGameVersion = 0;
    float _minAdjustSizeMultiplier = 1.0f;
    float _maxAdjustSizeMultiplier = 1.0f;
    std::string _inviteAddress;
    float _gameSpeed = 1.0f;
};

} // namespace MyScript
