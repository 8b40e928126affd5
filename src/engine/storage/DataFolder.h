#pragma once

#include <filesystem>
#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {

/// The folder that holds everything the game keeps for this player. Read and write in it through `UserFile.h`:
///     ReplaceFile(DataFolder::File("Language"), name);
class DataFolder final : public Singleton<DataFolder> {
public:
    explicit DataFolder(std::filesystem::path path) : _path(std::move(path)) {}

    static const std::filesystem::path& Path() { return Instance()._path; }
    static std::filesystem::path File(std::string_view name) { return Path() / name; }

private:
    std::filesystem::path _path;
};

} // namespace Engine
