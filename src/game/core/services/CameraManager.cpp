/*
 * Creates the main camera, sets it up from the config and points it at the hero as a run begins
 * and ends. `OnCreate` has to come first, since `MainCamera` dereferences what it stores. Shakes
 * requested by type pass through `ShakeCamera`, which looks up the preset and the player's
 * setting.
 */
#include "game/core/services/CameraManager.h"

#include "engine/scene/Scene.h"
#include "engine/storage/Config.h"
#include "game/characters/player/Player.h"
#include "game/core/Events.h"
#include "game/core/GetManager.h"
#include "game/frontend/SettingManager.h"

namespace MyScript {

void CameraManager::OnCreate() {
    auto& camera = Engine::Scene::Current().Root().AddChild("Main Camera").Add<Engine::Camera>();
    camera.MakeMain();
    // The main view draws all layers but the two of the minimap.
    camera.Mask = ~(Engine::MaskOf(Layers::Minimap) | Engine::MaskOf(Layers::MinimapIcon));
    _mainCamera = camera;

    Engine::ConfigReader::Open("config/core/camera.json", [&](Engine::ConfigReader& in) {
        in.Required("OrthographicSize", camera.OrthographicSize);
        in.Required("Vignette", camera.Vignette);
        in.Required("ShakePresets", _shakePresets);
    });
}

void CameraManager::OnEnable() {
    // The hero is looked up when the level is ready, not when listening starts.
    Listen<Events::DungeonOnFirstLevelGenerated>([] { MainCamera().Follow(&GetManager::Player()->GetNode()); });
    // Lets go of the hero, so the camera does not keep following a node of the finished run.
    Listen<Events::GameManagerResetGame>([] { MainCamera().Follow(nullptr); });
    Listen<Events::CharacterSelectionOnCharacterSpawned>(
        [this](const Events::CharacterSelectionOnCharacterSpawned& spawned) {
            _minimapCamera = spawned.Player->MinimapCamera;
        });
}

void CameraManager::ShakeCamera(CameraShakeType type) {
    const Engine::ShakePreset* preset = Instance()._shakePresets.Find(type);
    if (preset && SettingManager::IsOn(SettingGameplayType::ScreenShake)) MainCamera().Shake(*preset);
}

void CameraShakeStats::Trigger() const {
    if (HasCameraShake) CameraManager::ShakeCamera(Type);
}

} // namespace MyScript
