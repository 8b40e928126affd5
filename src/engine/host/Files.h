#pragma once

#include <filesystem>
#include <string>
#include <string_view>

struct SDL_RWops;

namespace Engine {

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

/// Where the system wants a program to keep its player's files. Throws `std::runtime_error` if it names none.
std::filesystem::path UserDataFolder(const std::string& programName);

/// An asset for a library of the platform that reads it a piece at a time, and closes it. Null, with the platform's
/// error set, if the stream cannot be made. Throws `AssetError` as `Assets::Open` does.
SDL_RWops* OpenAsset(std::string_view path);

} // namespace Engine
