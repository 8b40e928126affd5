/*
 * Asks SDL for the program's folders and wraps asset descriptors as SDL streams, passing ownership
 * along at each step.
 */
#include "engine/host/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <unistd.h>

#include "engine/storage/Assets.h"

namespace Engine {
namespace {

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

} // namespace

std::filesystem::path ProgramFolder() {
    const SdlText folder(SDL_GetBasePath(), SDL_free);
    // SDL may not know the folder; the current one then stands in.
    return folder ? folder.get() : ".";
}

std::filesystem::path UserDataFolder(const std::string& programName) {
    const SdlText folder(SDL_GetPrefPath("", programName.c_str()), SDL_free);
    if (!folder) throw std::runtime_error(std::string("there is no folder for saves: ") + SDL_GetError());
    return folder.get();
}

SDL_RWops* OpenAsset(std::string_view path) {
    const int descriptor = Assets::Open(path);
    // From here the stream owns the descriptor, so later failures close the stream and not the
    // descriptor as well.
    std::FILE* stream = fdopen(descriptor, "rb");
    if (!stream) {
        SDL_SetError("%s", std::strerror(errno));
        close(descriptor);
        return nullptr;
    }
    // SDL_TRUE makes closing the SDL file close the stream too.
    SDL_RWops* file = SDL_RWFromFP(stream, SDL_TRUE);
    if (!file) std::fclose(stream);
    return file;
}

} // namespace Engine
