/*
 * Keeps one best score per player in `scores` and counts of players per bucket in `score_counts`.
 * A raised score leaves its old buckets, replaces the row and enters its new ones; the two tables
 * must change together, or ranks drift. A single rank is summed from the tallies, while the top
 * page takes its ranks from the sorted rows alone.
 */
#include "service/Leaderboard.h"

#include <cmath>

#include "engine/online/Protocol.h"
#include "service/Refusal.h"

namespace Service {
namespace {

constexpr int Levels = 4;
constexpr int BitsPerLevel = 5;
constexpr std::int64_t SiblingMask = (1 << BitsPerLevel) - 1;
// Twenty bits reach 1048575. A score beyond that could fall under a second parent at the top
// level, where CountAbove does not look.
static_assert(Engine::HighestScore < 1 << (Levels * BitsPerLevel));

std::int64_t BucketOf(std::int64_t score, int level) {
    return score >> (level * BitsPerLevel);
}

std::int64_t CheckScore(double score) {
    // NaN fails the comparisons and infinity the upper bound, so neither reaches the cast, which
    // is undefined for a value out of range.
    const bool isFloor = score >= 0.0 && score <= Engine::HighestScore && score == std::trunc(score);
    if (!isFloor) throw Refusal(Status::BadRequest, "a score is a whole number from 0 to 1000000");
    return static_cast<std::int64_t>(score);
}

} // namespace

void Leaderboard::AddScore(const Player& player, double score) {
    const std::int64_t floor = CheckScore(score);
    if (const auto best = BestOf(player)) {
        if (floor <= *best) return;
        Tally(*best, -1);
    }
    _database.Run("REPLACE INTO scores (player, score) VALUES (?, ?)", player.Row, floor);
    Tally(floor, +1);
}

Leaderboard::Entry Leaderboard::EntryOf(const Player& player) {
    Rows row =
        _database.Query("SELECT name, score FROM scores JOIN players USING (player) WHERE player = ?", player.Row);
    row.Next();
    return {CountAbove(row.Integer(1)), row.Text(0), row.Integer(1)};
}

std::vector<Leaderboard::Entry> Leaderboard::TopPage() {
    Rows rows = _database.Query(
        "SELECT name, score FROM scores JOIN players USING (player) ORDER BY score DESC, arrival LIMIT ?",
        std::int64_t{Engine::ScorePageSize});
    std::vector<Entry> page;
    while (rows.Next()) {
        const std::int64_t score = rows.Integer(1);
        const bool isTied = !page.empty() && page.back().Score == score;
        // The page starts at the very top, so its length before the push is the number of higher
        // scores: 90, 90, 70 rank 0, 0, 2.
        page.push_back({isTied ? page.back().Rank : std::ssize(page), rows.Text(0), score});
    }
    return page;
}

std::optional<std::int64_t> Leaderboard::BestOf(const Player& player) {
    Rows best = _database.Query("SELECT score FROM scores WHERE player = ?", player.Row);
    if (!best.Next()) return std::nullopt;
    return best.Integer(0);
}

void Leaderboard::Tally(std::int64_t score, int change) {
    for (int level = 0; level < Levels; ++level) {
        _database.Run(
            "INSERT INTO score_counts (level, bucket, players) VALUES (?, ?, ?) "
            "ON CONFLICT DO UPDATE SET players = players + excluded.players",
            level, BucketOf(score, level), change);
    }
}

std::int64_t Leaderboard::CountAbove(std::int64_t score) {
    std::int64_t count = 0;
    for (int level = 0; level < Levels; ++level) {
        const std::int64_t bucket = BucketOf(score, level);
        // `bucket | SiblingMask` is the last bucket under the same parent; what lies beyond it is
        // counted one level up. For 1000, level 0 counts 1001 to 1023, level 1 nothing (31 is the
        // last sibling), level 2 1024 to 32767, and level 3 the rest. A sum over no rows is null,
        // hence the coalesce.
        Rows higherSiblings = _database.Query(
            "SELECT coalesce(sum(players), 0) FROM score_counts WHERE level = ? AND bucket > ? AND bucket <= ?", level,
            bucket, bucket | SiblingMask);
        higherSiblings.Next();
        count += higherSiblings.Integer(0);
    }
    return count;
}

} // namespace Service
