#include "engine/host/Files.h"

#include <memory>

#include <SDL.h>

namespace Engine {
namespace {

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

} // namespace

std::filesystem::path ProgramFolder() {
    const SdlText folder(SDL_GetBasePath(), SDL_free);
    return folder ? folder.get() : ".";
}

std::optional<std::string> ReadPackagedFile(const std::filesystem::path& file) {
    std::size_t size = 0;
    const SdlText bytes(static_cast<char*>(SDL_LoadFile(file.c_str(), &size)), SDL_free);
    if (!bytes) return std::nullopt;
    return std::string(bytes.get(), size);
}

} // namespace Engine
