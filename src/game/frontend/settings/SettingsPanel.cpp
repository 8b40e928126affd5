/*
 * Builds the node tree of the settings window and returns references to the parts that other code
 * drives. Build makes the hidden window and the main page with its grid of buttons, then hands
 * both to PageBuilder. There AddPage creates a page, its opening button on the grid and its entry
 * in Pages, and the other Add functions fill the page it returns and store their controls in the
 * panel. No click is connected here, and the order of the calls decides the order of the buttons
 * on the grid.
 */
#include "game/frontend/settings/SettingsPanel.h"

#include "engine/actors/KeyShortcut.h"
#include "game/core/ui/UIManager.h"
#include "game/dungeon/economy/CurrencyManager.h"
#include "game/frontend/settings/Diagnostics.h"

namespace MyScript {
namespace {

namespace Ui = Engine::Ui;
namespace Theme = Engine::Theme;
namespace Icons = Engine::Icons;
using Engine::Align;

constexpr Engine::Layout Tall{.Height = 84};

/// Lays the pages out, each with its button on the main page and its way back.
struct PageBuilder {
    // All three are references, so a builder is of use only while the panel, the window's body and
    // the options grid it was given are alive.
    SettingsPanel& Panel;
    Node& Body;
    Node& Options;

    // The name is the stem of everything: "Sound" gives the nodes SoundObj, SoundBackButton and
    // SoundButton, and the term UI/Settings/Sound/Title, which labels the opening button and is
    // kept as the page's title. Renaming a page therefore calls for a new translation term too.
    Node& AddPage(std::string_view name, Sprite icon) const {
        const std::string title = fmt::format("UI/Settings/{}/Title", name);
        auto& page = Ui::Column(Body, fmt::format("{}Obj", name), {.Gap = 14});
        // Created before the back button, so that controls added to it later still stand above
        // that button.
        auto& content = Ui::Column(page, "Content", {.Gap = 10});
        auto& back = Ui::Button(page, fmt::format("{}BackButton", name), Icons::ArrowLeft, "General/Back",
                                Theme::Secondary, {.MinWidth = 200, .AlignSelf = Align::Start});
        // Filled by position, so the values must keep the order of the fields in Page.
        Panel.Pages.push_back({page.GetNode(),
                               Ui::Button(Options, fmt::format("{}Button", name), icon, title, Theme::Secondary, Tall),
                               back, title});
        return content;
    }

    void AddSound() const {
        Node& page = AddPage("Sound", Icons::Sound);
        // Walks the whole enum: a new channel gets its slider and mute toggle without a change
        // here, but needs its own translation term.
        for (const SettingSoundType channel : Engine::Members<SettingSoundType>()) {
            auto& row = Ui::Strip(page, Engine::NameOf(channel), {.Gap = 12});
            Ui::Label(row, "Label", fmt::format("UI/Settings/Sound/{}", channel), Theme::Body, {.Width = 190});
            auto& slider = Ui::Slider(row, fmt::format("{}Slider", channel), {.Grow = 1});
            Ui::Label(row, "Mute", "UI/Settings/Sound/Mute", Theme::Caption.OneLine());
            Panel.SoundChannels[channel] = {slider, Ui::Toggle(row, fmt::format("{}MuteToggle", channel))};
        }
    }

    void AddGameplay() const {
        using enum SettingGameplayType;
        auto& grid = Ui::Grid(AddPage("Gameplay", Icons::Swords), "Switches", {.Columns = 2});
        // A setting left out of this list gets neither a switch nor an entry in GameplayToggles.
        // Nine switches in two columns leave ScreenShake alone in the fifth row.
        for (const auto setting :
             {IncreaseMovementSpeed, UseSimpleFogOfWar, ShowMinimapWhenCombat, AutoEquipItem, ShowEnemyHealthBar,
              ContinuouslyClaimAchievementRewards, FPS60, ShowFPS, ScreenShake}) {
            Panel.GameplayToggles[setting] =
                Ui::Toggle(grid, Engine::NameOf(setting), fmt::format("UI/Settings/Gameplay/{}", setting));
        }
    }

    void AddLanguage() const {
        Node& page = AddPage("Language", Icons::Globe);
        Panel.EnglishButton = Ui::Button(page, "EnglishButton", "UI/Settings/Language/English", Theme::Secondary, Tall);
        Panel.VietnameseButton =
            Ui::Button(page, "VietnameseButton", "UI/Settings/Language/Vietnamese", Theme::Secondary, Tall);
    }

    void AddLayout() const {
        Node& page = AddPage("AdjustUI", Icons::Move);
        Ui::Label(page, "Explanation", "UI/Settings/AdjustUI/Description", Theme::Body.Centred(), {.Padding = 12});
        Panel.AdjustUIStartButton =
            Ui::Button(page, "AdjustUIStartButton", Icons::Edit, "UI/Settings/AdjustUI/Start", Theme::Ember, Tall);
        Panel.AdjustUIResetButton = Ui::Button(page, "AdjustUIResetButton", Icons::Reroll, "UI/Settings/AdjustUI/Reset",
                                               Theme::Secondary, Tall);
    }

    void AddTest() const {
        Node& page = AddPage("Test", Icons::Warning);
        // Pages.back() is the Test page only because AddPage has just pushed it, so no other page
        // may be added in between.
        Panel.TestButton = Panel.Pages.back().OpenButton;

        auto& purse = Ui::Row(page, "Purse");
        for (const CurrencyType currency : Engine::Members<CurrencyType>()) {
            Panel.TestReceiveButtons[currency] = Ui::Button(purse, fmt::format("TestReceive{}Button", currency),
                                                            CurrencyManager::GetCurrencySprite(currency),
                                                            "UI/Settings/Test/Receive", Theme::Secondary, {.Grow = 1});
        }
        auto& speed = Ui::Row(page, "Speed");
        Panel.TestDecreaseGameSpeedButton = Ui::IconButton(speed, "TestDecreaseGameSpeedButton", Icons::Minus);
        // Starts without text, since the speed to show is not known while building.
        Panel.TestCurrentGameSpeed = Ui::Value(speed, "TestCurrentGameSpeed", {}, Theme::Number.Centred(), {.Grow = 1});
        Panel.TestIncreaseGameSpeedButton = Ui::IconButton(speed, "TestIncreaseGameSpeedButton", Icons::Plus);
        Panel.TestUnlockAllDifficultiesButton =
            Ui::Button(page, "TestUnlockAllDifficultiesButton", Icons::Unlock, "UI/Settings/Test/Unlock All");
        Panel.TestOpenDebugConsoleButton = Ui::Button(page, "TestOpenDebugConsoleButton", "UI/Settings/Test/Console");
    }
};

} // namespace

SettingsPanel SettingsPanel::Build(Node& parent) {
    const auto window = Ui::Window(parent, "SettingObj", "UI/Settings/Title", {.Width = 860});
    window.Root.SetShown(false);
    SettingsPanel panel{
        .SettingButton = UIManager::AddMenuButton(MenuSlot::Settings, "SettingButton", Icons::Settings),
        .SettingObj = window.Root.GetNode(),
        .Title = window.Title,
        .CloseButton = window.CloseButton,
        .DimmedButton = window.DimmedButton,
    };
    // Escape is bound to both buttons, the one on the menu and the one that closes the window.
    for (Engine::Button* button : {panel.SettingButton, panel.CloseButton})
        button->GetNode().Add<Engine::KeyShortcut>(Engine::Key::Escape);

    auto& main = Ui::Column(window.Body, "OptionObj", {.Gap = 20});
    auto& options = Ui::Grid(main, "Options", {.Gap = 12, .Columns = 2});
    panel.OptionObj = main.GetNode();

    // The builder writes into the local panel, so every page has to be added before the panel is
    // returned.
    const PageBuilder pages{panel, window.Body, options};
    pages.AddGameplay();
    pages.AddSound();
    pages.AddLanguage();
    pages.AddLayout();
    // The page stays empty but for its back button, and its content node is kept for others to
    // fill.
    panel.GameDataSlot = pages.AddPage("GameData", Icons::Cloud);
    // Goes straight onto the grid with no page behind it, so it has no entry in Pages. Its place
    // between two AddPage calls puts it after the GameData button and before the Test button.
    panel.JoinChatButton =
        Ui::Button(options, "JoinChatButton", Icons::Chat, "UI/Settings/Join Chat", Theme::Secondary, Tall);
    pages.AddTest();
    // A child of the main column and not of the grid, so it stands below all the page buttons.
    panel.ReturnToCharacterSelectionButton =
        Ui::Button(main, "ReturnToCharacterSelectionButton", Icons::Home, "UI/Settings/Return", Theme::Danger, Tall);

    // These two hang from the parent and not from the window, so hiding the window does not hide
    // them.
    panel.DebugConsoleObj = BuildDebugConsole(parent);
    panel.ShowFPSObj = BuildFrameRateLabel(parent);
    return panel;
}

} // namespace MyScript
