#include "engine/host/Files.h"

#include <memory>
#include <stdexcept>

#include <SDL.h>

namespace Engine {
namespace {

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

} // namespace

std::filesystem::path ProgramFolder() {
    const SdlText folder(SDL_GetBasePath(), SDL_free);
    return folder ? folder.get() : ".";
}

std::filesystem::path UserDataFolder(const std::string& programName) {
    const SdlText folder(SDL_GetPrefPath("", programName.c_str()), SDL_free);
    if (!folder) throw std::runtime_error(std::string("there is no folder for saves: ") + SDL_GetError());
    return folder.get();
}

std::optional<std::string> ReadPackagedFile(const std::filesystem::path& file) {
    std::size_t size = 0;
    const SdlText bytes(static_cast<char*>(SDL_LoadFile(file.c_str(), &size)), SDL_free);
    if (!bytes) return std::nullopt;
    return std::string(bytes.get(), size);
}

} // namespace Engine
