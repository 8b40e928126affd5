/*
 * Defines the templates for pooled rows and runs the bar of menu buttons. A template pairs a name
 * with a closure that calls the Build of its type on the spawned root. BuildMenuButtons must come
 * first: AddMenuButton looks up the slots it makes, and the event handlers set in OnEnable use the
 * bar and the container it stores. Game state, combat and the tutorial then decide when the
 * buttons are unfolded, besides the player's own press.
 */
#include "game/core/ui/UIManager.h"

#include "game/core/Events.h"
#include "game/core/services/SoundManager.h"

namespace MyScript {

using namespace Engine;

namespace {

// Offsets from the top right corner. Outside the menu state the bar moves 164 further left, from
// -24 to -188, and keeps its height.
constexpr Vec2 MenuBarInMenu{-24.0f, 12.0f};
constexpr Vec2 MenuBarBesideMinimap{-188.0f, 12.0f};

// The closure copies the arguments, because it runs at some later spawn, long after this call has
// returned. Ui::Self stands where a Build otherwise gets the name of a new child. Arguments left
// out here fall back to the defaults of that Build.
template <class T, class... Args>
Prefab<T> Template(std::string name, Args... arguments) {
    return {std::move(name), [=](Node& root) { T::Build(root, Ui::Self, arguments...); }};
}

} // namespace

// The word class is needed in the template argument here and below, since within UIManager the
// plain name means the static member and not the type.
const Prefab<CurrencyRewardContainerReference> UIManager::CurrencyRewardContainerReference =
    Template<class CurrencyRewardContainerReference>("CurrencyRewardContainerReference");
const Prefab<GlobalStatContainerReference> UIManager::GlobalStatContainerReference =
    Template<class GlobalStatContainerReference>("GlobalStatContainerReference");
const Prefab<InfoLocalizeTextImageTextButtonReference> UIManager::InfoLocalizeTextImageTextButtonReference =
    Template<class InfoLocalizeTextImageTextButtonReference>("InfoLocalizeTextImageTextButtonReference");
const Prefab<ExperienceInfoContainerReference> UIManager::ExperienceInfoContainer =
    Template<class ExperienceInfoContainerReference>("ExperienceInfoContainer");
const Prefab<BaseSliderReference> UIManager::BaseSliderReference =
    Template<class BaseSliderReference>("BaseSliderReference");
const Prefab<ImageButtonReference> UIManager::ImageButtonReference =
    Template<class ImageButtonReference>("ImageButtonReference");
const Prefab<ImageTextButtonReference> UIManager::ImageTextButtonReference =
    Template<class ImageTextButtonReference>("ImageTextButtonReference");
const Prefab<ImageTextButtonReference2> UIManager::ImageTextButtonReference2 =
    Template<class ImageTextButtonReference2>("ImageTextButtonReference2");
// Shares its type with ImageTextButtonReference above; only the template name differs.
const Prefab<ImageTextButtonReference> UIManager::ImageTextLocalizeButtonReference =
    Template<class ImageTextButtonReference>("ImageTextLocalizeButtonReference");
const Prefab<RawImageButtonReference> UIManager::RawImageButtonReference =
    Template<class RawImageButtonReference>("RawImageButtonReference");
const Prefab<StatContainerReference> UIManager::StatContainerReference =
    Template<class StatContainerReference>("StatContainerReference");
// Built by the same type as TextLocalizeButtonReference below, under another name.
const Prefab<TextLocalizeButtonReference> UIManager::TextButtonReference =
    Template<class TextLocalizeButtonReference>("TextButtonReference");
const Prefab<TextLocalizeButtonReference> UIManager::TextLocalizeButtonReference =
    Template<class TextLocalizeButtonReference>("TextLocalizeButtonReference");
const Prefab<TextLocalizeParamReference> UIManager::TextLocalizeParamReference =
    Template<class TextLocalizeParamReference>("TextLocalizeParamReference");
// Passes an empty term only to reach the style argument behind it, which centres the text.
const Prefab<TextLocalizeParamReference> UIManager::PowerupTextLocalizeParamReference =
    Template<class TextLocalizeParamReference>("PowerupTextLocalizeParamReference", Ui::Term{},
                                               Theme::Caption.Centred());
const Prefab<TextLocalizeReference> UIManager::TextLocalizeReference =
    Template<class TextLocalizeReference>("TextLocalizeReference");
const Prefab<TextReference> UIManager::TextReference = Template<class TextReference>("TextReference");
const Prefab<IconRarityReference> UIManager::IconRarityReference =
    Template<class IconRarityReference>("IconRarityReference");
const Prefab<ImageTextLocalizeTextReference> UIManager::ImageTextLocalizeTextReference =
    Template<class ImageTextLocalizeTextReference>("ImageTextLocalizeTextReference");
const Prefab<ItemExperienceInfoReference> UIManager::ItemExperienceInfoReference =
    Template<class ItemExperienceInfoReference>("ItemExperienceInfoReference");
// Uses the defaults of Build: a row with an icon of 36. ImageTextReference below gives the same
// layout under another name.
const Prefab<ImageTextReference> UIManager::ImageTextHorizontalReference =
    Template<class ImageTextReference>("ImageTextHorizontalReference");
// Puts the text under a larger icon, 56 instead of the default 36.
const Prefab<ImageTextReference> UIManager::ImageTextVerticalReference =
    Template<class ImageTextReference>("ImageTextVerticalReference", Flow::Column, 56.0f);
const Prefab<ImageTextReference> UIManager::ImageTextReference =
    Template<class ImageTextReference>("ImageTextReference");
const Prefab<ProgressionLevelContainer> UIManager::ProgressionLevelContainer =
    Template<class ProgressionLevelContainer>("ProgressionLevelContainer");

// Static, so that the builder of the parent can call it without holding the manager; the results
// are stored in the singleton.
void UIManager::BuildMenuButtons(Node& parent) {
    UIManager& self = Instance();
    self._menuBar = Ui::Row(parent, "MenuBar", {.Anchor = Anchor::TopRight, .Offset = MenuBarInMenu});

    Widget& buttons = Ui::Row(*self._menuBar, "MenuButtonsContainer", {.Pivot = Vec2{1.0f, 0.5f}});
    buttons.Entrance = Entrance::Pop;
    self.MenuButtonsContainer = buttons.GetNode();
    // One empty node per slot is made up front, in the order of the enum. Panels can then add
    // their buttons in any order and each still lands in its place.
    for (const MenuSlot slot : Members<MenuSlot>()) buttons.GetNode().AddChild(std::string(NameOf(slot)));

    // Added after the container, so it stands to the right of the buttons that it folds.
    self.MenuButton = Ui::IconButton(*self._menuBar, "MenuButton", Icons::Menu);
    self.MenuButton->OnClick.Connect(self, [&self] { self.OnMenuButtonPressed(); });
}

// The slot is found by the name of its enum value, the same text that BuildMenuButtons gave the
// node. The result of the search is used at once, so the slots have to exist.
Button& UIManager::AddMenuButton(MenuSlot slot, Ui::Name name, Sprite icon) {
    return Ui::IconButton(*Instance().MenuButtonsContainer->FindChild(NameOf(slot)), name, icon);
}

void UIManager::OnMenuButtonPressed() {
    MenuButtonsContainer->SetActive(!MenuButtonsContainer->IsActiveSelf());
}

// Listens on the canvas rather than on single controls, so a new button or toggle needs no sound
// code. Toggles report here only when they go on.
void UIManager::OnCreate() {
    const auto click = [] { SoundManager::PlaySound(SoundType::ButtonClick); };
    Canvas::Instance().OnAnyButtonClick.Connect(*this, click);
    Canvas::Instance().OnAnyToggleOn.Connect(*this, click);
}

// The tutorial unfolds the buttons whatever the game state is. A change of game state unfolds them
// in the menu and folds them in any other state.
void UIManager::OnEnable() {
    Listen<Events::TutorialOnStateChanged>([this] { MenuButtonsContainer->SetActive(true); });
    Listen<Events::GameManagerState>([this](const Events::GameManagerState& event) {
        _menuBar->Layout.Offset = event.NewState == GameState::Menu ? MenuBarInMenu : MenuBarBesideMinimap;
        MenuButtonsContainer->SetActive(event.NewState == GameState::Menu);
    });
    Listen<Events::DungeonOnIsOutOfCombatChanged>([this](const Events::DungeonOnIsOutOfCombatChanged& event) {
        // Only the start of combat acts. When it ends the buttons stay as they are, so the player
        // has to unfold them again.
        if (!event.IsOutOfCombat) MenuButtonsContainer->SetActive(false);
    });
}

} // namespace MyScript
