#include "game/frontend/settings/HudLayoutEditor.h"

#include <ranges>

#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "game/characters/player/PlayerReference.h"
#include "game/core/save/SaveRecords.h"
#include "game/core/time/TimeStop.h"
#include "game/core/ui/ButtonReferences.h"
#include "game/core/ui/DragUIWindow.h"
#include "game/dungeon/DungeonGameManager.h"
#include "game/dungeon/economy/shop/ShopManager.h"
#include "game/frontend/MainMenuManager.h"
#include "game/items/inventory/InventoryUI.h"
#include "game/progression/powerups/PowerupManager.h"
#include "game/stats/Statistics.h"

namespace MyScript {
namespace {

namespace Ui = Engine::Ui;
namespace Theme = Engine::Theme;
using UIType = HudElementType;

/// Halves go to the even step.
float SnapTo(float step, float value) {
    return std::nearbyint(value / step) * step;
}

} // namespace

HudLayoutEditor& HudLayoutEditor::Build(Node& parent) {
    auto& editor = parent.AddChild("HudLayoutEditor").Add<HudLayoutEditor>();
    auto& toolbox =
        Ui::Panel(editor.GetNode(), "Toolbox",
                  {.Anchor = Engine::Anchor::Bottom, .Offset = {0, -8}, .Width = 760, .Padding = {16, 10}, .Gap = 0});
    toolbox.GetNode().Add<DragUIWindow>();
    toolbox.StaysInside = true;
    toolbox.SetShown(false);

    // The editor is a page of the settings, shown in place of their window, and the game waits for it as for them.
    toolbox.GetNode().Add<TimeStop>(StopTimeType::Setting);
    editor._toolbox = toolbox;

    auto& heading = Ui::Row(toolbox, "Heading", {.Align = Engine::Align::Centre});
    Ui::Icon(heading, "Grip", Engine::Icons::Move, 32);
    Ui::Label(heading, "Hint", "UI/Settings/Layout/Hint", Theme::Caption, {.Grow = 1});
    editor.AdjustUIConfirmButton = Ui::Button(heading, "AdjustUIConfirmButton", "General/Confirm", Theme::Ember);

    auto& sliders = Ui::Grid(toolbox, "Sizes", {.Gap = 4, .Columns = 4});
    for (const HudElementType type :
         {UIType::BossHPBar, UIType::StatisticPanel, UIType::PowerupPanel, UIType::InventoryPanel, UIType::StatsPanel,
          UIType::StationaryMovementJoystick, UIType::DashButton, UIType::ShopPanel}) {
        auto& cell = Ui::Column(sliders, fmt::format("{}Size", type), {.Gap = 0});
        Ui::Label(cell, "Label", fmt::format("UI/Settings/Layout/{}", type), Theme::Caption.Centred().OneLine(),
                  {.Offset = {0, 10}});
        editor._adjustables[type].SizeSlider = Ui::Slider(cell, fmt::format("{}SizeSlider", type));
    }
    return editor;
}

void HudLayoutEditor::RegisterPanels(float minSizeMultiplier, float maxSizeMultiplier) {
    const HudPanel& hud = PlayerReference::Instance().Panel;
    Register(UIType::BossHPBar, *DungeonGameManager::Instance().Panel.BossHPContainerObj, false);
    Register(UIType::StatisticPanel, *Statistics::Instance().Panel.Obj, true);
    Register(UIType::PowerupPanel, *PowerupManager::Instance().Panel.ActivePowerupObj, true);
    Register(UIType::InventoryPanel, *InventoryUI::Instance().Panel.InventoryObj, true);
    Register(UIType::StatsPanel, *StatsManager::Instance().Panel.GlobalStatsObj, true);
    Register(UIType::StationaryMovementJoystick, *hud.StationaryMovementJoystickObj, false);
    Register(UIType::DashButton, *hud.DashButtonObj, false);
    Register(UIType::ShopPanel, *ShopManager::Instance().Panel.ShopObj, true);
    KeepShopClearOfBag(true);

    for (const auto& [type, element] : _adjustables) {
        element.SizeSlider->SetRange(SnapTo(0.5f, element.DefaultScale * minSizeMultiplier),
                                     SnapTo(0.5f, element.DefaultScale * maxSizeMultiplier));
        element.SizeSlider->SetValue(element.DefaultScale);
    }
}

void HudLayoutEditor::Register(HudElementType type, Node& panel, bool comesToFront) {
    Adjustable& element = _adjustables.At(type);
    element.Panel = panel.Get<Engine::Widget>();
    element.ComesToFront = comesToFront;

    // However large the player makes it, wherever they put it and on whatever screen the layout is loaded, a panel
    // shows whole, with its close button in reach. The record keeps what was chosen, for a screen where it fits.
    element.Panel->StaysInside = true;
    element.DefaultPosition = element.Panel->Layout.Offset;
    element.DefaultScale = panel.LocalScale().X;
    element.SizeSlider->OnValueChanged.Connect(*this, [&element](float value) {
        element.SizeSlider->SetValueWithoutNotify(SnapTo(0.125f, value));
        element.Panel->GetNode().SetLocalScale(element.SizeSlider->Value());
    });
}

void HudLayoutEditor::Start() {
    for (auto& [type, element] : _adjustables) {
        element.WasShown = element.Panel->IsShown();
        if (!element.WasShown) SetPreviewed(*element.Panel, true);
        element.Panel->SetShown(true);
        element.Panel->GetNode().Add<DragUIWindow>().ShouldSetAsLastSiblingOnDrag = element.ComesToFront;
        if (!element.ComesToFront) Lift(element);
    }
    SetEditing(true);
}

/// The open panels fill the screen, so the controls that normally lie behind them would be out of reach.
void HudLayoutEditor::Lift(Adjustable& element) {
    Node& node = element.Panel->GetNode();
    element.Home = node.Parent();
    element.PlaceAtHome = node.SiblingIndex();
    node.SetParent(GetNode());
    _toolbox->GetNode().SetAsLastSibling();
}

void HudLayoutEditor::Confirm() {
    // Last lifted, first put back, so that each finds its siblings as it left them.
    for (const auto& [type, element] : _adjustables | std::views::reverse) {
        Node& node = element.Panel->GetNode();
        node.Get<DragUIWindow>().Destroy();
        if (element.Home) {
            node.SetParent(*element.Home);
            node.SetSiblingIndex(element.PlaceAtHome);
        }
        const bool isControl = type == UIType::StationaryMovementJoystick || type == UIType::DashButton;
        element.Panel->SetShown(element.WasShown || (isControl && DungeonGameManager::IsInDungeon()));
        if (!element.WasShown) SetPreviewed(*element.Panel, false);
    }
    SetEditing(false);
}

/// A panel that the editor brings up only to be laid out is not open: it does not stop time.
void HudLayoutEditor::SetPreviewed(Engine::Widget& panel, bool isPreviewed) {
    if (auto* stop = panel.GetNode().Find<TimeStop>()) stop->SetEnabled(!isPreviewed);
}

void HudLayoutEditor::SetEditing(bool isEditing) {
    _isEditing = isEditing;
    _toolbox->SetShown(isEditing);
    KeepShopClearOfBag(!isEditing);

    // A finger on a panel moves the panel: it must not steer, buy or scroll what is inside.
    for (const auto& [type, element] : _adjustables) {
        for (Engine::Widget* part : element.Panel->GetNode().ChildRefs<Engine::Widget>())
            part->IgnoresPointer = isEditing;
    }
    const ShopPanel& shop = ShopManager::Instance().Panel;
    shop.ShopContentTransform->SetActive(!isEditing);
    shop.RefreshShopButtonReference->SetActive(!isEditing);

    // The menu stands in front of the HUD.
    MainMenuManager::Instance().Panel.MenuObj->SetActive(!isEditing &&
                                                         MainMenuManager::CurrentState() != MainMenuState::None);
}

/// The merchant opens the bag beside the shop, to sell from it, so the two make room for each other wherever and
/// however large the player has laid them out. In the editor every panel shows just where it is put.
void HudLayoutEditor::KeepShopClearOfBag(bool isKept) {
    Engine::Widget& bag = *_adjustables.At(UIType::InventoryPanel).Panel;
    _adjustables.At(UIType::ShopPanel).Panel->KeepClearOf(isKept ? &bag : nullptr);
}

void HudLayoutEditor::Reset() {
    for (const auto& [type, element] : _adjustables) {
        element.Panel->Layout.Offset = element.DefaultPosition;
        element.SizeSlider->SetValue(element.DefaultScale);
    }
}

void HudLayoutEditor::WriteTo(SettingData& data) const {
    for (const auto& [type, element] : _adjustables) {
        const Vec2 position = element.Panel->Layout.Offset;
        const float scale = element.SizeSlider->Value();
        data.UIPositions.push_back({type, {position.X, position.Y}});
        data.UIScales.push_back({type, {scale, scale, scale}});
    }
}

void HudLayoutEditor::ReadFrom(const SettingData& data) {
    for (const auto& [type, position] : data.UIPositions) {
        if (const Adjustable* element = _adjustables.Find(type))
            element->Panel->Layout.Offset = {position.X, position.Y};
    }
    for (const auto& [type, scale] : data.UIScales) {
        if (const Adjustable* element = _adjustables.Find(type)) element->SizeSlider->SetValue(scale.X);
    }
}

} // namespace MyScript
