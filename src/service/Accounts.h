#pragma once

#include <chrono>

#include "service/Database.h"

namespace Service {

using TimePoint = std::chrono::system_clock::time_point;

struct Player {
    std::int64_t Row = 0;

    /// Random, so it tells nothing of the key or of other players.
    std::string PublicId;
};

/// What a token is good for. The numbers are stored.
enum class Scope { Account = 1, AuthCode = 2, Cloud = 3, BackEnd = 4 };

/// Players, their names, and the tokens that stand for them. Keys and tokens are stored only as hashes.
class Accounts {
public:
    static constexpr auto AuthCodeLifetime = std::chrono::minutes(1);
    static constexpr auto TokenLifetime = std::chrono::days(30);

    explicit Accounts(Database& database);

    /// A key that is new to the service is a new player.
    Player SignIn(std::string_view key);

    std::string IssueToken(const Player& player, Scope scope, TimePoint now);

    /// Refuses a token that is unknown, has expired or is of another scope. An auth code is used up by this.
    Player Identify(std::string_view token, Scope scope, TimePoint now);

    /// `name` is well-formed UTF-8.
    void SetName(const Player& player, std::string_view name);

private:
    Database& _database;
};

} // namespace Service
