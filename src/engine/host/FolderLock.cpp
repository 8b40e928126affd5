/*
 * Holds an exclusive `flock` on the data folder itself for as long as the descriptor stays open.
 */
#include "engine/host/FolderLock.h"

#include <cerrno>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/storage/UserFile.h"

namespace Engine {
namespace {

int OpenFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Without O_CLOEXEC a program started from this one would inherit the descriptor and could
    // keep the lock after the game ends.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure to create the folder counts only if it cannot be opened either, and is then the
    // error reported.
    if (descriptor < 0) throw FileError("use the data folder", folder, error ? error.value() : errno);
    return descriptor;
}

} // namespace

FolderInUse::FolderInUse(const std::filesystem::path& folder)
    : runtime_error(fmt::format("another copy of the game is using \"{}\"", folder.string())) {}

FolderLock::FolderLock(const std::filesystem::path& folder) : _descriptor(OpenFolder(folder)) {
    // Any other failure means a file system without locks, which is no reason to refuse to start.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when a constructor throws, so the descriptor is closed here.
        close(_descriptor);
        throw FolderInUse(folder);
    }
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

} // namespace Engine
