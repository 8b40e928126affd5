/*
 * Stores and reads back a player's save records, after checking that the path names that player's
 * own node; the rows are then chosen by `player.Row`, not by the path.
 */
#include "service/CloudCopies.h"

#include <algorithm>

#include "service/Refusal.h"

namespace Service {
namespace {

void CheckOwner(const Player& player, std::string_view path) {
    if (path != "Game Data/" + player.PublicId + "/") throw Refusal(Status::Forbidden, "that is not your node");
}

} // namespace

void CloudCopies::Update(const Player& player, std::string_view path, const Records& records) {
    CheckOwner(player, path);
    for (const auto& [key, text] : records) {
        // A refusal may come after some records were written; the caller's transaction takes those
        // back.
        if (std::ranges::count(RecordKeys, key) == 0) throw Refusal(Status::BadRequest, "a child is not a save record");
        // Counted in bytes, and exactly 131072 still fits.
        if (text.size() > LargestRecord) throw Refusal(Status::TooLarge, "a record is too large");
        _database.Run("REPLACE INTO records (player, key, text) VALUES (?, ?, ?)", player.Row, key, text);
    }
}

CloudCopies::Records CloudCopies::Read(const Player& player, std::string_view path) {
    CheckOwner(player, path);
    Records records;
    for (Rows rows = _database.Query("SELECT key, text FROM records WHERE player = ?", player.Row); rows.Next();) {
        records.emplace(rows.Text(0), rows.Text(1));
    }
    return records;
}

} // namespace Service
