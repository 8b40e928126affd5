#pragma once

#include "engine/render/Camera.h"
#include "game/config/Forward.h"

namespace MyScript {

/// Keeps the main camera on the hero, and shakes it.
class CameraManager final : public Engine::Singleton<CameraManager> {
public:
    static Engine::Camera& MainCamera() { return *Instance()._mainCamera; }

    /// The one that the hero carries. Null before a hero has been spawned.
    static Engine::Camera* MinimapCamera() { return Instance()._minimapCamera; }

    /// Does nothing while the player has screen shake switched off, or for a type that has no preset.
    static void ShakeCamera(CameraShakeType type);

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Engine::Camera> _mainCamera;
    Ref<Engine::Camera> _minimapCamera;
    FlatMap<CameraShakeType, Engine::ShakePreset> _shakePresets;
};

} // namespace MyScript
