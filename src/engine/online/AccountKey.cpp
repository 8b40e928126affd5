#include "engine/online/AccountKey.h"

#include <array>

#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/online/Protocol.h"
#include "engine/storage/UserFile.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

void CreateKey(const fs::path& file) {
    std::array<unsigned char, AccountKeyBytes> bytes{};
    if (getentropy(bytes.data(), bytes.size()) != 0) throw FileError("make", file, errno);
    ReplaceFile(file, fmt::format("{:02x}\n", fmt::join(bytes, "")));
}

/// The file holds one key of 64 digits, with perhaps the spaces and line ends of a copy made by hand.
constexpr std::uintmax_t KeyFileLimit = 1024;

/// Throws when there is a file but no key in it.
std::optional<std::string> ReadKey(const fs::path& file) {
    const auto text = ReadFile(file, KeyFileLimit);
    if (!text) return std::nullopt;
    if (!IsAccountKey(Trim(*text))) throw std::runtime_error(file.string() + " is damaged");

    // A copy from another device usually arrives readable by everyone.
    std::error_code ignored;
    fs::permissions(file, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, ignored);
    return std::string(Trim(*text));
}

} // namespace

std::optional<std::string> AccountKey::Read() const {
    try {
        return ReadKey(_file);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::optional<std::string> AccountKey::ReadOrCreate() const {
    try {
        if (!ReadKey(_file)) CreateKey(_file);
        return ReadKey(_file);
    } catch (const std::runtime_error& error) {
        Log::Alert(fmt::format("Cannot sign in: {}", error.what()));
        return std::nullopt;
    }
}

} // namespace Engine
