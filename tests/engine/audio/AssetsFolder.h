#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/storage/Assets.h"
#include "engine/storage/TemporaryFolder.h"

namespace Engine {

/// A folder given in place of the installed assets, which holds only what a test writes into it.
class AssetsFolder {
public:
    AssetsFolder() { Assets::SetRoot(_folder.Path()); }
    ~AssetsFolder() { Assets::SetRoot({}); }
    AssetsFolder(const AssetsFolder&) = delete;
    AssetsFolder& operator=(const AssetsFolder&) = delete;

    std::filesystem::path Path() const { return _folder.Path(); }

    void Write(const std::string& path, const std::string& bytes) const {
        std::filesystem::create_directories((_folder.Path() / path).parent_path());
        if (!(std::ofstream(_folder.Path() / path, std::ios::binary) << bytes))
            throw std::runtime_error("cannot write " + path);
    }

private:
    TemporaryFolder _folder;
};

} // namespace Engine
