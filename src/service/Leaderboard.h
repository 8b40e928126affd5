#pragma once

#include <optional>
#include <vector>

#include "service/Accounts.h"

namespace Service {

/// Each player's best endless-mode floor. A rank is the number of players with a higher score, so equal scores share
/// one; on the page, whoever got there first stands first.
///
/// Counting the rows above a score would take longer with every player. Instead the scores are tallied in a tree of
/// buckets, 32 to a parent, so that a rank is the sum of at most 31 tallies on each of four levels.
class Leaderboard {
public:
    static constexpr std::string_view Id = "EndlessGameMode";

    struct Entry {
        std::int64_t Rank = 0;
        std::string Name;
        std::int64_t Score = 0;
    };

    explicit Leaderboard(Database& database) : _database(database) {}

    /// Refuses anything but a whole number from 0 to `Engine::HighestScore`.
    void AddScore(const Player& player, double score);

    /// For a player who has a score.
    Entry EntryOf(const Player& player);
    std::vector<Entry> TopPage();

private:
    std::optional<std::int64_t> BestOf(const Player& player);
    void Tally(std::int64_t score, int change);
    std::int64_t CountAbove(std::int64_t score);

    Database& _database;
};

} // namespace Service
