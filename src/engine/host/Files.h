#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

/// Where the system wants a program to keep its player's files. Throws `std::runtime_error` if it names none.
std::filesystem::path UserDataFolder(const std::string& programName);

/// Reads a file the way the platform reads its packaged ones.
std::optional<std::string> ReadPackagedFile(const std::filesystem::path& file);

} // namespace Engine
