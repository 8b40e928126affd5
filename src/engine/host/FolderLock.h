#pragma once

#include <filesystem>
#include <stdexcept>

namespace Engine {

/// Another copy of the game holds the data folder.
class FolderInUse : public std::runtime_error {
public:
    explicit FolderInUse(const std::filesystem::path& folder);
};

/// Keeps other copies of the game out of a data folder, since two would overwrite each other's progress.
/// The system lets go of it when the process ends, however that happens.
class FolderLock {
public:
    /// Makes the folder if it is missing. Throws `FolderInUse` if another copy has it, and `FileError` if it fails.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor;
};

} // namespace Engine
