#include <random>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/host/Files.h"
#include "engine/host/FolderLock.h"
#include "engine/host/Host.h"
#include "engine/online/CrashReporter.h"
#include "engine/storage/Assets.h"

namespace {

/// An asset that turns out to be broken is told as at the start. Anything else is a crash, for the crash reporter.
void RunUntilClosed(Engine::Host& host, MyScript::Game& game) {
    try {
        host.Run(game.Scene());
    } catch (const Engine::AssetError&) {
        throw;
    } catch (...) {
        std::terminate();
    }
}

int Play(MyScript::GameOptions options, const Engine::WindowSettings& window) {
    if (options.DataFolder.empty()) options.DataFolder = Engine::UserDataFolder("emberdelve");
    const Engine::FolderLock lock(options.DataFolder);
    Engine::ReportUncaughtExceptions(options.DataFolder);

    Engine::Host host(window);
    options.FirstInput = host.FirstInput();
    MyScript::Game game(options);
    RunUntilClosed(host, game);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    MyScript::GameOptions options{.Seed = std::random_device{}(), .HasAudioDevice = true};
    Engine::WindowSettings window{.Title = "Emberdelve", .Icon = Engine::Sprite("brand/Icon")};

    CLI::App program("Emberdelve, a dungeon roguelike for touch, mouse and keys.", "emberdelve");
    MyScript::AddCommonOptions(program, options.DataFolder, options.ServiceAddress, window.Size);
    program.add_flag("--fullscreen", window.IsFullscreen, "Fill the screen");
    program.set_version_flag("--version", "Emberdelve " EMBERDELVE_VERSION);
    return MyScript::RunProgram(program, argc, argv, [&] { return Play(options, window); });
}
