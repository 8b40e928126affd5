#pragma once

#include "engine/scene/Component.h"
#include "game/core/minimap/MinimapPanel.h"

namespace Engine {
class Camera;
struct Pointer;
} // namespace Engine

namespace MyScript {

/// Shows what the hero's minimap camera sees: the nodes on `Layers::Minimap` and `Layers::MinimapIcon`, over the fog
/// that the dungeon keeps for it. A tap opens it large, where it zooms, pans, and teleports to a tapped obelisk.
class MinimapBehavior final : public Engine::Singleton<MinimapBehavior> {
public:
    MinimapBehavior();

    /// While the large view is open, taps are not meant for the world.
    static bool IsExpanded() { return Instance()._isExpanded; }

    /// Hiding it closes the large view.
    void SetShown(bool isShown);

    void OnMinimapButtonClick();
    void OnDimmedButtonClick();

    MinimapPanel Panel;

    /// Zooms are orthographic sizes. The small view keeps the one that the hero's camera came with.
    float ZoomSpeed = 0.0f;
    float MinZoom = 0.0f;
    float MaxZoom = 0.0f;
    float DragSpeedDivided = 1.0f;
    float MaxDragSpeedMultiplier = 1.0f;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    void ListenForVisibility();
    void TakeCamera(Engine::Camera& camera);
    void ShowByTutorialRule();
    void HighlightForTutorial(TutorialStateType oldState, TutorialStateType newState);
    void ZoomBy(float rate);
    void StartDrag(const Engine::Pointer& pointer);
    void Pan(const Engine::Pointer& pointer);
    void StopDragging(const Engine::Pointer& pointer);
    void OnPointerClick(const Engine::Pointer& pointer);

    struct Drag {
        int Finger;
        Vec2 PointerStart;
        Vec2 CameraStart;
    };

    Ref<Engine::Camera> _camera;
    std::optional<Drag> _drag;
    float _currentZoom = 0.0f;
    float _defaultZoom = 0.0f;
    bool _isExpanded = false;
};

} // namespace MyScript
