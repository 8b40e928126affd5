#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

/// An asset is missing or broken. The message is one line that names the file and the entry.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's read-only files, by paths such as "config/shop.json". Authored ones come from the assets folder, and
/// what the build made (sounds, the font) from a second folder behind it.
namespace Assets {

/// An empty path means the folder that was installed with the program.
void SetRoot(const std::filesystem::path& folder);

bool Exists(std::string_view path);

/// The first of these paths in the first folder that holds any of them, so that an authored file takes the place of a
/// built one whatever its format. None when no folder holds any.
std::optional<std::string> FirstOf(std::initializer_list<std::string_view> paths);

/// Where the file is, for a library that streams it. This and `Read` throw `AssetError` when there is none.
std::filesystem::path Locate(std::string_view path);
std::string Read(std::string_view path);

/// The paths of the files with this extension (".json") anywhere under a folder, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

} // namespace Assets
} // namespace Engine
