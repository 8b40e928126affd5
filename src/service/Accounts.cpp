/*
 * Turns an account key into a player, and hands out random, expiring tokens that later calls trade
 * back for that player. The tables hold hashes, so each lookup hashes what it was given and
 * compares that. The time is passed in, and expiry is kept in whole seconds. Nothing here opens a
 * transaction, so statements that belong together rely on the caller's.
 */
#include "service/Accounts.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include <sodium.h>

#include "engine/online/Protocol.h"
#include "service/Refusal.h"

namespace Service {
namespace {

constexpr std::size_t TokenBytes = 32;
constexpr std::size_t PublicIdBytes = 12;

std::string ToHex(std::span<const unsigned char> bytes) {
    std::string hex(2 * bytes.size(), '\0');
    // `sodium_bin2hex` also writes a closing zero, which lands on the string's own terminator;
    // hence the size plus one.
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

template <std::size_t Bytes>
std::string RandomHex() {
    std::array<unsigned char, Bytes> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return ToHex(bytes);
}

/// Keys and tokens are 256 random bits, so a quick hash without salt cannot be searched backwards.
std::string Hash(std::string_view secret) {
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    return ToHex(hash);
}

// Rounds down, so a token never outlives its lifetime: a code issued at 100.9 s gets 160, and is
// refused from 160.0 on.
std::int64_t ToSeconds(TimePoint time) {
    return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

/// The game measures names in UTF-16 units: one for each character, and a second for those of four bytes.
std::ptrdiff_t NameLength(std::string_view name) {
    // Counts the bytes that do not continue a character, then four-byte leads once more: "é" (c3
    // a9) gives 1, an emoji (f0 9f 98 80) gives 2.
    return std::ranges::count_if(name, [](unsigned char byte) { return (byte & 0xc0) != 0x80; }) +
           std::ranges::count_if(name, [](unsigned char byte) { return byte >= 0xf0; });
}

bool HasControlCharacter(std::string_view name) {
    const auto isAsciiControl = [](unsigned char byte) { return byte < 0x20 || byte == 0x7f; };
    // U+0080 to U+009F are c2 80 to c2 9f in UTF-8, so they show only in pairs of bytes; c2 a0,
    // the no-break space, passes.
    const auto isLatinControl = [](unsigned char lead, unsigned char next) { return lead == 0xc2 && next < 0xa0; };
    return std::ranges::any_of(name, isAsciiControl) || std::ranges::adjacent_find(name, isLatinControl) != name.end();
}

} // namespace

Accounts::Accounts(Database& database) : _database(database) {
    // Gives 1 when the library is already set up, so only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("there is no source of random numbers");
}

Player Accounts::SignIn(std::string_view key) {
    if (!Engine::IsAccountKey(key)) throw Refusal(Status::BadRequest, "a key is 64 lower-case hexadecimal digits");

    const std::string hash = Hash(key);
    const std::string publicId = RandomHex<PublicIdBytes>();
    // A known key conflicts on `key_hash`, so its row keeps its first public id and name, and the
    // new id is dropped. The query below finds either row.
    _database.Run("INSERT INTO players (key_hash, public_id, name) VALUES (?, ?, ?) ON CONFLICT DO NOTHING", hash,
                  publicId, "Delver " + publicId.substr(0, 4));

    Rows player = _database.Query("SELECT player, public_id FROM players WHERE key_hash = ?", hash);
    player.Next();
    return {player.Integer(0), player.Text(1)};
}

std::string Accounts::IssueToken(const Player& player, Scope scope, TimePoint now) {
    // Clears out the lapsed tokens of all players. `Identify` asks for `expires > now`, so no
    // token that would still work is lost.
    _database.Run("DELETE FROM tokens WHERE expires <= ?", ToSeconds(now));

    std::string token = RandomHex<TokenBytes>();
    const TimePoint expires = scope == Scope::AuthCode ? now + AuthCodeLifetime : now + TokenLifetime;
    _database.Run("INSERT INTO tokens (hash, player, scope, expires) VALUES (?, ?, ?, ?)", Hash(token), player.Row,
                  static_cast<int>(scope), ToSeconds(expires));
    return token;
}

Player Accounts::Identify(std::string_view token, Scope scope, TimePoint now) {
    const std::string hash = Hash(token);
    Rows found = _database.Query(
        "SELECT player, public_id FROM tokens JOIN players USING (player) WHERE hash = ? AND scope = ? AND expires > ?",
        hash, static_cast<int>(scope), ToSeconds(now));
    if (!found.Next()) throw Refusal(Status::Unauthorized, "the token or code is unknown or has expired");

    Player player{found.Integer(0), found.Text(1)};
    // A second try with the same code finds nothing. If the caller's transaction is undone, the
    // code comes back.
    if (scope == Scope::AuthCode) _database.Run("DELETE FROM tokens WHERE hash = ?", hash);
    return player;
}

void Accounts::SetName(const Player& player, std::string_view name) {
    const std::ptrdiff_t length = NameLength(name);
    if (std::cmp_less(length, Engine::ShortestPlayerName) || std::cmp_greater(length, Engine::LongestPlayerName))
        throw Refusal(Status::BadRequest, "a name has 4 to 16 characters");
    if (HasControlCharacter(name)) throw Refusal(Status::BadRequest, "a name has no control characters");
    _database.Run("UPDATE players SET name = ? WHERE player = ?", name, player.Row);
}

} // namespace Service
