/*
 * Declares the singleton through which panels reach shared row templates and add their buttons to
 * the menu bar. The templates are static constants and need no instance, while the bar, its
 * container and its toggle button belong to the instance and are filled by BuildMenuButtons. A
 * panel adds its button to a named slot, so the order in which panels are built does not change
 * the order on screen.
 */
#pragma once

#include "game/core/ui/ButtonReferences.h"
#include "game/core/ui/ExperienceReferences.h"

namespace MyScript {

/// The places in the row of menu buttons, from left to right.
NAMED_ENUM(MenuSlot, Leaderboard, AllItems, Powerups, Statistics, Stats, Inventory, Quests, Settings);

/// Holds the templates that panels spawn their rows from, folds the menu buttons, and makes every control click.
///     auto& row = Engine::Pool::Spawn(UIManager::StatContainerReference, content);
class UIManager final : public Engine::Singleton<UIManager> {
public:
    // Many members below carry the name of their own type. The word class in front tells the
    // compiler that the type is meant, and also declares it where no header has done so.
    static const Engine::Prefab<class CurrencyRewardContainerReference> CurrencyRewardContainerReference;
    static const Engine::Prefab<class GlobalStatContainerReference> GlobalStatContainerReference;
    static const Engine::Prefab<class InfoLocalizeTextImageTextButtonReference>
        InfoLocalizeTextImageTextButtonReference;
    static const Engine::Prefab<class ExperienceInfoContainerReference> ExperienceInfoContainer;
    static const Engine::Prefab<class BaseSliderReference> BaseSliderReference;
    static const Engine::Prefab<class ImageButtonReference> ImageButtonReference;
    static const Engine::Prefab<class ImageTextButtonReference> ImageTextButtonReference;
    static const Engine::Prefab<class ImageTextButtonReference2> ImageTextButtonReference2;
    // The member name is not a type here: it spawns an ImageTextButtonReference.
    static const Engine::Prefab<class ImageTextButtonReference> ImageTextLocalizeButtonReference;
    static const Engine::Prefab<class RawImageButtonReference> RawImageButtonReference;
    static const Engine::Prefab<class StatContainerReference> StatContainerReference;
    // Spawns a TextLocalizeButtonReference, as the member after it does.
    static const Engine::Prefab<class TextLocalizeButtonReference> TextButtonReference;
    static const Engine::Prefab<class TextLocalizeButtonReference> TextLocalizeButtonReference;
    static const Engine::Prefab<class TextLocalizeParamReference> TextLocalizeParamReference;
    // The same row as TextLocalizeParamReference, with its text centred.
    static const Engine::Prefab<class TextLocalizeParamReference> PowerupTextLocalizeParamReference;
    static const Engine::Prefab<class TextLocalizeReference> TextLocalizeReference;
    static const Engine::Prefab<class TextReference> TextReference;
    static const Engine::Prefab<class IconRarityReference> IconRarityReference;
    static const Engine::Prefab<class ImageTextLocalizeTextReference> ImageTextLocalizeTextReference;
    static const Engine::Prefab<class ItemExperienceInfoReference> ItemExperienceInfoReference;
    // The horizontal and the plain template are laid out alike; the vertical one puts its text
    // under the icon.
    static const Engine::Prefab<class ImageTextReference> ImageTextHorizontalReference;
    static const Engine::Prefab<class ImageTextReference> ImageTextVerticalReference;
    static const Engine::Prefab<class ImageTextReference> ImageTextReference;
    static const Engine::Prefab<class ProgressionLevelContainer> ProgressionLevelContainer;

    // Creates the bar under the given parent and fills MenuButtonsContainer, MenuButton and the
    // private bar reference.
    static void BuildMenuButtons(Node& parent);

    /// For a panel's builder, any time after `BuildMenuButtons`.
    static Engine::Button& AddMenuButton(MenuSlot slot, Engine::Ui::Name name, Sprite icon);

    // Flips the container between folded and unfolded, starting from its current state.
    void OnMenuButtonPressed();

    // Has one child node per MenuSlot, named after it. Renaming or removing one breaks
    // AddMenuButton for that slot.
    Ref<Node> MenuButtonsContainer;
    Ref<Engine::Button> MenuButton;
    DotNotificationManager Notifications;

private:
    void OnCreate() override;
    void OnEnable() override;

    // Holds both the container and MenuButton, so moving it for the minimap moves them together.
    Ref<Engine::Widget> _menuBar;
};

} // namespace MyScript
