#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// An asset is missing or broken. The message is one line that names the file and the entry.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    /// For a file that cannot be had at all.
    AssetError(std::string_view path, std::string_view reason);

    /// Why the file cannot be had, without its path. Empty for a fault within the file.
    const std::string& Reason() const { return _reason; }

private:
    std::string _reason;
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

/// Where the file is. This, `Read` and `Open` throw `AssetError` when there is none. The other two also throw it for
/// one that is not a regular file or holds more than any of its kind should, which they never wait for or read whole.
std::filesystem::path Locate(std::string_view path);
std::string Read(std::string_view path);

/// A descriptor for reading the file, for a library that takes it a piece at a time. The caller closes it.
int Open(std::string_view path);

/// The paths of the files with this extension (".json") anywhere under a folder, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

} // namespace Assets
} // namespace Engine
