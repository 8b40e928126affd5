#pragma once

#include <functional>

#include <CLI/CLI.hpp>

#include "engine/base/Vec2.h"

// What the game's and the playtest tool's main files share.

namespace MyScript {

/// Adds --assets, which takes effect as it is parsed, and --data-dir, --service and --window.
void AddCommonOptions(CLI::App& command, std::filesystem::path& dataFolder, std::string& serviceAddress,
                      Engine::Vec2i& windowSize);

/// Parses the command line, then calls `run`. Whatever goes wrong is one line on standard error and a status above 0.
int RunProgram(CLI::App& program, int argc, char** argv, const std::function<int()>& run);

} // namespace MyScript
