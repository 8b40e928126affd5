#include "engine/storage/Assets.h"

#include <array>
#include <set>

#include <fmt/format.h>

#include "engine/host/Files.h"

namespace Engine::Assets {
namespace {

namespace fs = std::filesystem;

fs::path Installed(std::string_view folder) {
    return (ProgramFolder() / "../share/games/emberdelve" / folder).lexically_normal();
}

std::array<fs::path, 2>& Roots() {
    static std::array roots{Installed("assets"), Installed("generated")};
    return roots;
}

bool IsFile(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error);
}

std::optional<fs::path> Search(std::string_view path) {
    for (const fs::path& root : Roots()) {
        if (IsFile(root / path)) return root / path;
    }
    return std::nullopt;
}

} // namespace

void SetRoot(const fs::path& folder) {
    Roots().front() = folder.empty() ? Installed("assets") : fs::absolute(folder);
}

bool Exists(std::string_view path) {
    return Search(path).has_value();
}

std::optional<std::string> FirstOf(std::initializer_list<std::string_view> paths) {
    for (const fs::path& root : Roots()) {
        for (const std::string_view path : paths) {
            if (IsFile(root / path)) return std::string(path);
        }
    }
    return std::nullopt;
}

fs::path Locate(std::string_view path) {
    if (auto file = Search(path)) return *file;
    throw AssetError(fmt::format("{}: there is no such file in {}", path, Roots().front().string()));
}

std::string Read(std::string_view path) {
    if (auto text = ReadPackagedFile(Locate(path))) return std::move(*text);
    throw AssetError(fmt::format("{}: the file cannot be read", path));
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::set<std::string> paths;
    for (const fs::path& root : Roots()) {
        std::error_code missingFolder;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missingFolder)) {
            if (entry.path().extension() == extension)
                paths.insert(entry.path().lexically_relative(root).generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

} // namespace Engine::Assets
