#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

/// Reads a file the way the platform reads its packaged ones.
std::optional<std::string> ReadPackagedFile(const std::filesystem::path& file);

} // namespace Engine
