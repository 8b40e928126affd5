#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/scene/Scene.h"

namespace Engine {
struct OnlineSettings;
} // namespace Engine

namespace MyScript {

struct GameOptions {
    std::filesystem::path DataFolder;
    std::uint64_t Seed = 1;

    /// The wall clock and the screen's size while the scene is built.
    Engine::FrameInput FirstInput;
    bool HasAudioDevice = false;

    /// Empty for the address in the configuration.
    std::string ServiceAddress;

    /// Has the last word on how the service is reached, so that a test can stand between it and the game.
    std::function<void(Engine::OnlineSettings&)> AdjustOnline;
};

/// The whole game, ready for its first frame. It needs no window: the host, the playtest tool or a test runs its scene.
/// There is one at a time. Building it throws `Engine::AssetError` if the assets are broken.
class Game {
public:
    explicit Game(const GameOptions& options);

    Engine::Scene& Scene() { return _scene; }

private:
    Engine::Scene _scene;
};

} // namespace MyScript
