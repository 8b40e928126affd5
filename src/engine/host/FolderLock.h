#pragma once

#include <filesystem>

namespace Engine {

/// Keeps other copies of the game out of a data folder, since two would overwrite each other's progress.
/// The system lets go of it when the process ends, however that happens.
class FolderLock {
public:
    /// Makes the folder if it is missing. Throws `std::runtime_error` if that fails or another copy has it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor;
};

} // namespace Engine
