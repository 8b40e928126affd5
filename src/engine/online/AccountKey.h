#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

/// The random secret that is a player's identity, in a file that only its owner can read. Whoever has a copy of the
/// file is that player, so the key is never logged or shown, and a file that is there is never replaced.
class AccountKey {
public:
    static constexpr const char* FileName = "Account Key";

    explicit AccountKey(const std::filesystem::path& dataFolder) : _file(dataFolder / FileName) {}

    /// Nothing when the file is missing or holds no key.
    std::optional<std::string> Read() const;

    /// Makes the key if there is no file yet. Says on standard error why it gives nothing.
    std::optional<std::string> ReadOrCreate() const;

private:
    std::filesystem::path _file;
};

} // namespace Engine
