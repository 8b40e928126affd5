/*
 * Adds the shared options and turns a run into an exit status. The option callbacks write into the
 * caller's variables while `RunProgram` parses, so those variables must outlive the parse and hold
 * their final values only once `run` is called. A bad size throws from inside the parse and so
 * ends as a usage error.
 */
#include "app/CommandLine.h"

#include <cstdio>

#include <fmt/format.h>

#include "engine/storage/Assets.h"

namespace MyScript {
namespace {

Engine::Vec2i ParseSize(const std::string& text) {
    constexpr int Least = 200;
    constexpr int Most = 8192;

    Engine::Vec2i size;
    char surplus = 0;
    // The trailing `%c` catches surplus text: "1280x720" fills two fields and passes, "1280x720p"
    // fills three and is refused. Reading at most five characters a side keeps the numbers within
    // an int.
    const bool isPair = std::sscanf(text.c_str(), "%5dx%5d%c", &size.X, &size.Y, &surplus) == 2;
    if (isPair && std::min(size.X, size.Y) >= Least && std::max(size.X, size.Y) <= Most) return size;
    throw CLI::ValidationError(
        "--window", fmt::format("\"{}\" is not a size such as 1280x720, with sides from {} to {}", text, Least, Most));
}

} // namespace

void AddCommonOptions(CLI::App& command, std::filesystem::path& dataFolder, std::string& serviceAddress,
                      Engine::Vec2i& windowSize) {
    const auto add = [&](const char* name, const char* valueName, const char* help,
                         const std::function<void(const std::string&)>& take) {
        command.add_option_function(name, take, help)->type_name(valueName);
    };
    add("--data-dir", "FOLDER", "Where saves are kept", [&](const std::string& path) { dataFolder = path; });
    add("--assets", "FOLDER", "Assets to use in place of the installed ones", Engine::Assets::SetRoot);
    add("--service", "URL", "The online service to use", [&](const std::string& url) { serviceAddress = url; });
    add("--window", "WxH", "The window's size", [&](const std::string& size) { windowSize = ParseSize(size); });
}

int RunProgram(CLI::App& program, int argc, char** argv, const std::function<int()>& run) {
    constexpr int UsageStatus = 2;
    try {
        program.parse(argc, argv);
        return run();
    } catch (const CLI::Success& request) {
        // CLI11 throws this for --help and --version. It derives from `ParseError`, so its handler
        // has to come first.
        return program.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", program.get_name(), error.what());
        return UsageStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

} // namespace MyScript
