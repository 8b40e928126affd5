#pragma once

#include <array>

#include "service/Accounts.h"

namespace Service {

/// Each player's copy of their save records, which only they can reach. The texts are not looked into.
class CloudCopies {
public:
    using Records = std::map<std::string, std::string>;

    static constexpr std::size_t LargestRecord = 128 << 10;
    static constexpr std::array<std::string_view, 11> RecordKeys = {
        "Currency Data",     "Permanent Buff Data",       "Setting Data", "Statistic Data",
        "Difficulty Data",   "Character Experience Data", "Quest Data",   "Achievement Data",
        "Powerup Card Data", "Timed Event Data",          "Server Data"};

    explicit CloudCopies(Database& database) : _database(database) {}

    /// Records that are not named stay as they are.
    void Update(const Player& player, std::string_view path, const Records& records);
    Records Read(const Player& player, std::string_view path);

private:
    Database& _database;
};

} // namespace Service
