/*
 * Builds the fixed frame of the main menu: backdrop, logo, title, buttons and an empty area for
 * the steps. It connects no handlers and sets no title, which is left to MainMenuManager.
 */
#include "game/frontend/MainMenuPanel.h"

#include "engine/ui/Ui.h"
#include "game/frontend/Backdrop.h"

namespace MyScript {
namespace {

namespace Ui = Engine::Ui;
namespace Theme = Engine::Theme;
namespace Icons = Engine::Icons;
using Engine::Anchor;

const Sprite Logo{"brand/Logo"};

} // namespace

MainMenuPanel MainMenuPanel::Build(Node& parent) {
    MainMenuPanel panel;
    auto& menu = Ui::Layer(parent, "MenuObj");
    // Starts out hidden, since the game's state decides when the menu is seen.
    menu.SetShown(false);
    panel.MenuObj = menu.GetNode();

    BuildBackdrop(menu);
    Ui::Add<Engine::Image>(menu, "Logo", {.Anchor = Anchor::TopLeft, .Offset = {24, 0}, .Width = 208, .Height = 88})
        .Sprite = Logo;
    // The margins keep the steps clear of the frame: 92 at the top passes the logo's 88, and 100
    // at the bottom passes the buttons, which reach 14 + 72 = 86.
    panel.Steps = Ui::Stack(menu, "Steps", {.Anchor = Anchor::Fill, .Margin = {24, 92, 24, 100}}).GetNode();

    panel.StepTitle = Ui::Label(menu, "StepTitle", {}, Theme::Title.Sized(36),
                                {.Anchor = Anchor::Bottom, .Offset = {0, -26}, .MaxWidth = 540});
    panel.MenuBackButton =
        Ui::Button(menu, "MenuBackButton", Icons::ArrowLeft, "General/Back", Theme::Secondary,
                   {.Anchor = Anchor::BottomLeft, .Offset = {24, -14}, .Height = 72, .MinWidth = 200});

    // Both forward buttons use this one place, so only one of them may be shown at a time.
    constexpr Engine::Layout Forward{
        .Anchor = Anchor::BottomRight, .Offset = {-24, -14}, .Height = 72, .MinWidth = 260};
    panel.MenuNextButton = Ui::Button(menu, "MenuNextButton", "General/Next", Theme::Ember, Forward);
    panel.MenuIntoTheDungeonButton =
        Ui::Button(menu, "MenuIntoTheDungeonButton", Icons::Swords, "UI/Menu/Into The Dungeon", Theme::Ember, Forward);
    return panel;
}

} // namespace MyScript
