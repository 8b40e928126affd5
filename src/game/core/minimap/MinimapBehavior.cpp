/*
 * Runs the minimap in its small and large views. Game events decide whether it is shown, and a
 * spawned character supplies the camera whose picture it displays. Opening the large view sets
 * `_isExpanded`, which lets Update read pinches and the wheel, while the map image feeds drags and
 * taps to the handlers here. Closing it by any route goes through OnDimmedButtonClick, which puts
 * the camera back as the small view needs it.
 */
#include "game/core/minimap/MinimapBehavior.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/storage/Config.h"
#include "engine/ui/Canvas.h"
#include "game/characters/player/Player.h"
#include "game/core/Events.h"
#include "game/core/Layers.h"
#include "game/core/services/TutorialManager.h"
#include "game/core/ui/BaseHighlighterReference.h"
#include "game/dungeon/modes/DifficultyManager.h"
#include "game/dungeon/rooms/DungeonTeleportObelisk.h"
#include "game/frontend/SettingManager.h"

namespace MyScript {
namespace {

/// One notch of the wheel zooms as far as the fingers do when they spread by this much.
constexpr float WheelSpread = 50.0f;
constexpr float LeastWheelTurn = 0.01f;

} // namespace

MinimapBehavior::MinimapBehavior() {
    Engine::ConfigReader::Open("config/core/minimap.json", [this](Engine::ConfigReader& in) {
        in.Required("ZoomSpeed", ZoomSpeed);
        // The start value itself is not checked against the range: opening caps it at MaxZoom, and
        // ZoomBy clamps it.
        in.Required("StartZoom", _currentZoom);
        in.Required("MinZoom", MinZoom);
        in.Required("MaxZoom", MaxZoom);
        in.Required("DragSpeedDivided", DragSpeedDivided);
        in.Required("MaxDragSpeedMultiplier", MaxDragSpeedMultiplier);
        // `std::clamp` in ZoomBy needs an ordered range, and Pan divides by MaxZoom, so it has to
        // be above zero.
        in.Check(MinZoom > 0.0f && MinZoom <= MaxZoom, "MinZoom", "must be above 0 and at most MaxZoom");
        in.Check(DragSpeedDivided > 0.0f, "DragSpeedDivided", "must be above 0");
    });
}

void MinimapBehavior::OnCreate() {
    Panel.MinimapButton->OnClick.Connect(*this, [this] { OnMinimapButtonClick(); });
    Panel.CloseMinimapButton->OnClick.Connect(*this, [this] { OnDimmedButtonClick(); });
    Panel.DimmedButton->OnClick.Connect(*this, [this] { OnDimmedButtonClick(); });
    Panel.MinimapImage->OnClick.Connect(*this, &MinimapBehavior::OnPointerClick);
    Panel.MinimapImage->OnPointerDown.Connect(*this, &MinimapBehavior::StartDrag);
    Panel.MinimapImage->OnDrag.Connect(*this, &MinimapBehavior::Pan);
    Panel.MinimapImage->OnPointerUp.Connect(*this, &MinimapBehavior::StopDragging);
}

void MinimapBehavior::OnEnable() {
    Listen<Events::CharacterSelectionOnCharacterSpawned>(
        [this](const auto& spawn) { TakeCamera(*spawn.Player->MinimapCamera); });
    Listen<Events::TutorialOnStateChanged>(
        [this](const auto& change) { HighlightForTutorial(change.OldState, change.NewState); });
    ListenForVisibility();
}

void MinimapBehavior::ListenForVisibility() {
    // This closes the large view too, so a talk never begins with the map spread over it.
    Listen<Events::InteractOnNPCInteractionStart>([this] { SetShown(false); });
    Listen<Events::InteractOnNPCInteractionEnd>([this] { ShowByTutorialRule(); });
    Listen<Events::DungeonOnAfterGenerated>([this] { SetShown(!DifficultyManager::IsTutorial()); });
    Listen<Events::DungeonOnRoomCleared>([this] { ShowByTutorialRule(); });
    Listen<Events::GameManagerResetGame>([this] {
        SetShown(false);
        HighlightForTutorial(TutorialStateType::Minimap, TutorialStateType::None);
    });
    Listen<Events::DungeonOnRoomEnemySpawned>([this] {
        if (!SettingManager::IsOn(SettingGameplayType::ShowMinimapWhenCombat)) return SetShown(false);
        ShowByTutorialRule();
    });
}

void MinimapBehavior::TakeCamera(Engine::Camera& camera) {
    _camera = camera;
    // Read before the large view changes the size, because closing has to restore exactly this
    // value.
    _defaultZoom = camera.OrthographicSize;
    Panel.MinimapImage->Picture = camera;
}

void MinimapBehavior::SetShown(bool isShown) {
    // Close first: otherwise IsExpanded would stay true with nothing on screen, and world taps
    // would remain blocked.
    if (!isShown && _isExpanded) OnDimmedButtonClick();
    Panel.MinimapObj->SetShown(isShown);
}

void MinimapBehavior::ShowByTutorialRule() {
    using enum TutorialStateType;
    const bool isTaught =
        Engine::Contains(std::array{Minimap, MinimapTeleport, FirstBossCleared}, TutorialManager::CurrentState());
    // Outside the tutorial the map is shown in every state. Inside it, only the three states
    // listed above show it.
    SetShown(!DifficultyManager::IsTutorial() || isTaught);
}

// Lights the frame on entering the Minimap state and puts it out on leaving. A reset passes
// Minimap as the old state to force the second branch, whatever the tutorial was doing.
void MinimapBehavior::HighlightForTutorial(TutorialStateType oldState, TutorialStateType newState) {
    BaseHighlighterReference& highlighter = *Panel.MinimapHighlighterReference;
    if (newState == TutorialStateType::Minimap) {
        SetShown(true);
        highlighter.GetNode().SetActive(true);
        highlighter.ToggleHighlight(true);
    }
    if (oldState == TutorialStateType::Minimap) {
        highlighter.ToggleHighlight(false);
        highlighter.GetNode().SetActive(false);
    }
}

void MinimapBehavior::OnMinimapButtonClick() {
    // There is no camera until a character has spawned, and a tap before that does nothing. Update
    // and ZoomBy rely on this: being expanded implies having a camera.
    if (_isExpanded || !_camera) return;
    _isExpanded = true;
    Panel.SetExpanded(true);
    // The large view opens no closer than the small one. With a small view of 8 and a maximum of
    // 20, a current zoom of 12 opens at 12, but one of 5 opens at 8.
    _camera->OrthographicSize = std::max(std::min(_currentZoom, MaxZoom), _defaultZoom);
    if (TutorialManager::CurrentState() == TutorialStateType::Minimap)
        TutorialManager::TriggerTutorial(TutorialStateType::MinimapTeleport);
}

void MinimapBehavior::OnDimmedButtonClick() {
    _isExpanded = false;
    // A finger may still be down when the view closes. Without this its next move would drag the
    // camera away from the hero again.
    _drag.reset();
    Panel.SetExpanded(false);
    if (!_camera) return;
    _camera->OrthographicSize = _defaultZoom;
    // Undoes any panning by putting the camera back on its parent's origin.
    _camera->GetNode().SetLocalPosition({});
}

void MinimapBehavior::Update() {
    if (!_isExpanded) return;
    const Engine::Input& input = Engine::Input::Current();
    if (const auto& touches = input.Touches(); touches.size() == 2) {
        // Fingers that spread from 100 to 150 units at scale factor 1 give a rate of -50, which
        // shrinks the orthographic size and so zooms in. One positive wheel notch gives the same
        // rate.
        const float before = Distance(touches[0].PreviousPosition, touches[1].PreviousPosition);
        ZoomBy((before - Distance(touches[0].Position, touches[1].Position)) / Engine::Canvas::ScaleFactor());
    } else if (std::abs(input.Frame().Wheel) > LeastWheelTurn) {
        ZoomBy(input.Frame().Wheel * -WheelSpread);
    }
}

void MinimapBehavior::ZoomBy(float rate) {
    _currentZoom = std::clamp(_currentZoom + rate * ZoomSpeed * Engine::Time::Delta(), MinZoom, MaxZoom);
    _camera->OrthographicSize = _currentZoom;
}

void MinimapBehavior::StartDrag(const Engine::Pointer& pointer) {
    // Only the first finger down starts a drag. A second one, as in a pinch, leaves the stored
    // start alone.
    if (!_drag) _drag = Drag{pointer.Finger, pointer.Position, _camera->GetNode().Position()};
}

/// The map follows the first finger, faster the further it is zoomed out.
void MinimapBehavior::Pan(const Engine::Pointer& pointer) {
    if (!_drag || _drag->Finger != pointer.Finger) return;
    // With a multiplier of 3 and a MaxZoom of 20, a size of 10 gives Lerp(1, 3, 0.5) = 2.
    const float factor =
        Engine::Lerp(1.0f, MaxDragSpeedMultiplier, Engine::Clamp01(_camera->OrthographicSize / MaxZoom));
    const Vec2 dragged = (pointer.Position - _drag->PointerStart) * Vec2{1.0f, -1.0f};
    // Measured from the start of the drag instead of the last move, so errors don't add up.
    // Subtracting moves the camera against the finger, which makes the map appear to follow it.
    _camera->GetNode().SetPosition(_drag->CameraStart - dragged / DragSpeedDivided * factor);
}

void MinimapBehavior::StopDragging(const Engine::Pointer& pointer) {
    if (_drag && _drag->Finger == pointer.Finger) _drag.reset();
}

void MinimapBehavior::OnPointerClick(const Engine::Pointer& pointer) {
    const Vec2 point = _camera->ScreenToWorld(pointer.Position, Panel.MinimapImage->Bounds());
    const Engine::Collider* icon = Engine::Physics::OverlapPoint(point, {Engine::MaskOf(Layers::MinimapIcon)});
    // AddMinimapIcon hangs an icon under its owner, so the obelisk is looked for from the icon's
    // parent. A tap that finds none leaves the large view open.
    auto* obelisk = icon ? icon->GetNode().Parent()->Find<DungeonTeleportObelisk>() : nullptr;
    if (!obelisk) return;
    obelisk->Teleport();
    OnDimmedButtonClick();
}

} // namespace MyScript
