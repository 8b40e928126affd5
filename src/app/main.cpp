/*
 * Starts the game from the command line. Parsing fills the options, then `Play` locks the data
 * folder, opens the host, builds the game and runs its scene until it closes. Exceptions thrown
 * before the scene runs travel up to `RunProgram`, whereas those from the running scene are sorted
 * by `RunUntilClosed`.
 */
#include <random>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/host/Files.h"
#include "engine/host/FolderLock.h"
#include "engine/host/Host.h"
#include "engine/host/Process.h"
#include "engine/online/CrashReporter.h"
#include "engine/storage/Assets.h"
#include "engine/text/Localization.h"
#include "game/core/save/SaveSystem.h"

namespace {

/// An asset that turns out to be broken is told as at the start. Anything else is a crash, for the crash reporter.
void RunUntilClosed(Engine::Host& host, MyScript::Game& game) {
    try {
        host.Run(game.Scene());
    } catch (const Engine::AssetError&) {
        throw;
    } catch (...) {
        // Terminating inside the handler keeps the exception current, so a terminate handler can
        // still examine it. Rethrowing would let `RunProgram` catch it and end with an ordinary
        // error status.
        std::terminate();
    }
}

/// Says when the first frame and the menu were shown, and how much memory the game held then.
std::function<void()> StartReport() {
    // The two flags live in the closure, so each line is printed once however often it is called.
    // Both can appear in the same call.
    return [hasShownFrame = false, hasShownMenu = false]() mutable {
        const auto report = [](std::string_view what) {
            fmt::print("{}: {:.3f} s after the start, {:.1f} MiB\n", what, Engine::SecondsSinceProcessStart(),
                       static_cast<double>(Engine::ResidentBytes()) / (1024.0 * 1024.0));
            // Output to a pipe or file is buffered in blocks, so without this a reader would get
            // the line late.
            std::fflush(stdout);
        };
        if (!std::exchange(hasShownFrame, true)) report("first frame");
        if (!hasShownMenu && MyScript::SaveSystem::IsSavable()) {
            hasShownMenu = true;
            report("menu");
        }
    };
}

/// A copy started from a menu has no terminal to say why it does not appear.
void TellOfTheOtherCopy(const std::filesystem::path& dataFolder) {
    // The texts are loaded directly, because the `Localization` service is only added when the
    // game is built, which comes after the lock.
    const auto terms = Engine::Localization::Load(Engine::Localization::RememberedLanguage(dataFolder));
    const auto text = [&](const std::string& term) {
        const auto entry = terms.find(term);
        // A term without an entry is shown as its own key.
        return entry == terms.end() ? term
                                    : Engine::Localization::Fill(entry->second, {{"value", dataFolder.string()}});
    };
    Engine::ShowFailure(text("Modal/Folder In Use/Title"), text("Modal/Folder In Use/Text"));
}

Engine::FolderLock LockDataFolder(const std::filesystem::path& dataFolder) {
    try {
        return Engine::FolderLock(dataFolder);
    } catch (const Engine::FolderInUse&) {
        TellOfTheOtherCopy(dataFolder);
        // Passing the exception on stops `Play` before it opens a window.
        throw;
    }
}

int Play(MyScript::GameOptions options, const Engine::WindowSettings& window, bool reportsStart) {
    if (options.DataFolder.empty()) options.DataFolder = Engine::UserDataFolder("emberdelve");
    // Declared before the host and the game, so it is released last, once both are destroyed.
    const Engine::FolderLock lock = LockDataFolder(options.DataFolder);
    Engine::ReportUncaughtExceptions(options.DataFolder);

    Engine::Host host(window);
    if (reportsStart) host.OnPresented = StartReport();
    // The scene is built with this input, so the host has to exist before the game.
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
    bool reportsStart = false;
    program.add_flag("--report-start", reportsStart, "Print when the first frame and the menu were shown");
    program.set_version_flag("--version", "Emberdelve " EMBERDELVE_VERSION);
    // Captured by reference, because parsing changes these variables after the lambda is made and
    // before it is called.
    return MyScript::RunProgram(program, argc, argv, [&] { return Play(options, window, reportsStart); });
}
