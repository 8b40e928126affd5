/*
 * Assembles a playable scene in two steps: the engine's services under one node, then the managers
 * and screens under another. The online service is set up last among the services, from the
 * options, the configuration file and finally the caller's own hook.
 */
#include "app/Game.h"

#include "app/GameScene.h"
#include "engine/actors/Players.h"
#include "engine/audio/Audio.h"
#include "engine/host/Platform.h"
#include "engine/navigation/Navigation.h"
#include "engine/online/OnlineServices.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Config.h"
#include "engine/storage/DataFolder.h"
#include "engine/text/Localization.h"
#include "service/OnDevice.h"

namespace MyScript {
namespace {

struct ServiceConfiguration {
    /// Without one, the service runs inside the game.
    std::string Address;

    void Read(Engine::ConfigReader& in) { in.Required("Address", Address); }
};

Engine::OnlineSettings OnlineSettingsFor(const GameOptions& options) {
    // The file is read even when the options carry an address, which then wins over the configured
    // one. Only when both are empty does the setting stay empty.
    const auto configured = Engine::LoadConfig<ServiceConfiguration>("config/service.json");
    Engine::OnlineSettings settings{
        .DataFolder = options.DataFolder,
        .Address = options.ServiceAddress.empty() ? configured.Address : options.ServiceAddress,
        .OnDevice = Service::OnDevice(options.DataFolder),
    };
    if (options.AdjustOnline) options.AdjustOnline(settings);
    return settings;
}

void AddServices(Engine::Node& services, const GameOptions& options) {
    using namespace Engine;
    services.Add<DataFolder>(options.DataFolder);
    services.Add<Platform>();
    services.Add<Localization>();
    services.Add<Audio>(options.HasAudioDevice ? Audio::Output::Device : Audio::Output::Silent);
    services.Add<Physics>();
    services.Add<Navigation>();
    services.Add<Players>();
    services.Add<OnlineServices>(OnlineSettingsFor(options));
}

} // namespace

Game::Game(const GameOptions& options) : _scene(options.Seed, options.FirstInput) {
    // The services must exist before `BuildGame` runs, since its first step already calls
    // `Engine::Physics::Instance()` to set the layer matrix.
    AddServices(_scene.Root().AddChild("Services"), options);
    _scene.Root().Build("Game", BuildGame);
}

} // namespace MyScript
