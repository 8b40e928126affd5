#include "engine/storage/Assets.h"

#include <algorithm>
#include <array>
#include <set>

#include <fmt/format.h>

#include "engine/host/Files.h"
#include "engine/storage/UserFile.h"

namespace Engine {

AssetError::AssetError(std::string_view path, std::string_view reason)
    : runtime_error(fmt::format("{}: {}", path, reason)), _reason(reason) {}

namespace Assets {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t MiB = std::uintmax_t{1} << 20;

/// What a file of each kind may hold: far more than the largest of its kind that the game ships, which is given after
/// each, and little enough that one read whole costs no more than the game's drawings do.
constexpr std::pair<std::string_view, std::uintmax_t> Limits[] = {
    {".json", MiB},     // Tables and texts: 15 KB.
    {".txt", MiB},      // Floor plans: 1 KB.
    {".svg", 4 * MiB},  // Drawings: 33 KB.
    {".ttf", 16 * MiB}, // The font: 96 KB.
    {".ogg", 64 * MiB}, // Compressed sounds: 2.0 MB, a loop of music.
    {".wav", 64 * MiB}, // Sounds as samples: 165 KB, and a loop of music was 18 MB before it was compressed.
};

/// For a kind that the game does not ship.
constexpr std::uintmax_t OtherLimit = MiB;

std::uintmax_t LimitOf(std::string_view path) {
    const std::string extension = fs::path(path).extension().string();
    const auto* kind = std::ranges::find(Limits, extension, &std::pair<std::string_view, std::uintmax_t>::first);
    return kind == std::end(Limits) ? OtherLimit : kind->second;
}

fs::path Installed(std::string_view folder) {
    return (ProgramFolder() / "../share/games/emberdelve" / folder).lexically_normal();
}

std::array<fs::path, 2>& Roots() {
    static std::array roots{Installed("assets"), Installed("generated")};
    return roots;
}

/// Anything by the name takes the place of a built file, so that one that cannot be read is told of as such rather
/// than as missing.
bool IsThere(const fs::path& file) {
    std::error_code error;
    return fs::exists(file, error);
}

std::optional<fs::path> Search(std::string_view path) {
    for (const fs::path& root : Roots()) {
        if (IsThere(root / path)) return root / path;
    }
    return std::nullopt;
}

AssetError Missing(std::string_view path) {
    return {path, fmt::format("there is no such file in {}", Roots().front().string())};
}

} // namespace

void SetRoot(const fs::path& folder) {
    // A folder that cannot be made absolute is taken as it is given.
    std::error_code error;
    const fs::path absolute = fs::absolute(folder, error);
    Roots().front() = folder.empty() ? Installed("assets") : error ? folder : absolute;
}

bool Exists(std::string_view path) {
    return Search(path).has_value();
}

std::optional<std::string> FirstOf(std::initializer_list<std::string_view> paths) {
    for (const fs::path& root : Roots()) {
        for (const std::string_view path : paths) {
            if (IsThere(root / path)) return std::string(path);
        }
    }
    return std::nullopt;
}

fs::path Locate(std::string_view path) {
    if (auto file = Search(path)) return *file;
    throw Missing(path);
}

std::string Read(std::string_view path) {
    try {
        if (auto text = ReadFile(Locate(path), LimitOf(path))) return std::move(*text);
    } catch (const FileError& error) {
        throw AssetError(path, error.Reason());
    }
    throw Missing(path);
}

int Open(std::string_view path) {
    try {
        if (const auto descriptor = OpenToRead(Locate(path), LimitOf(path))) return *descriptor;
    } catch (const FileError& error) {
        throw AssetError(path, error.Reason());
    }
    throw Missing(path);
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::set<std::string> paths;
    for (const fs::path& root : Roots()) {
        std::error_code error;
        fs::recursive_directory_iterator entry(root / folder, error);
        // Either folder may lack it, but one that cannot be read whole would leave files out unseen.
        if (error == std::errc::no_such_file_or_directory) continue;
        for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
            if (entry->path().extension() == extension)
                paths.insert(entry->path().lexically_relative(root).generic_string());
        }
        if (error) throw AssetError(folder, FileError("list", root / folder, error.value()).Reason());
    }
    return {paths.begin(), paths.end()};
}

} // namespace Assets
} // namespace Engine
