/*
 * Wraps SQLite: `Query` fetches a prepared statement, binds its values and hands it out as `Rows`,
 * which steps through the results and resets the statement when dropped. `Database` owns the
 * statements, and `Rows` only borrows them. `Transaction` brackets a run of such calls with BEGIN
 * and COMMIT or ROLLBACK.
 */
#include "service/Database.h"

#include <stdexcept>

#include <sqlite3.h>

namespace Service {
namespace {

constexpr const char* Setup = R"(
    PRAGMA busy_timeout = 2000;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA foreign_keys = ON;
    PRAGMA cache_size = -65536;

    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS players (
        player INTEGER PRIMARY KEY, key_hash TEXT NOT NULL UNIQUE, public_id TEXT NOT NULL, name TEXT NOT NULL);

    CREATE TABLE IF NOT EXISTS tokens (
        hash TEXT PRIMARY KEY, player INTEGER NOT NULL REFERENCES players, scope INTEGER NOT NULL,
        expires INTEGER NOT NULL) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS tokens_by_expiry ON tokens (expires);

    CREATE TABLE IF NOT EXISTS records (
        player INTEGER NOT NULL REFERENCES players, key TEXT NOT NULL, text TEXT NOT NULL, PRIMARY KEY (player, key));

    CREATE TABLE IF NOT EXISTS scores (
        arrival INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER NOT NULL UNIQUE REFERENCES players,
        score INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (score DESC, arrival);

    CREATE TABLE IF NOT EXISTS score_counts (
        level INTEGER, bucket INTEGER, players INTEGER NOT NULL, PRIMARY KEY (level, bucket)) WITHOUT ROWID;
    COMMIT;
)";

void Check(int result) {
    if (result != SQLITE_OK) throw std::runtime_error(std::string("database: ") + sqlite3_errstr(result));
}

} // namespace

Rows::Rows(sqlite3_stmt* statement) : _statement(statement, sqlite3_reset) {}

bool Rows::Next() {
    const int result = sqlite3_step(_statement.get());
    // `Check` lets only SQLITE_OK through, so the two normal outcomes of a step are kept from it.
    if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
    return result == SQLITE_ROW;
}

std::int64_t Rows::Integer(int column) const {
    return sqlite3_column_int64(_statement.get(), column);
}

std::string Rows::Text(int column) const {
    // Asked for before the length, so that the length is that of the UTF-8 text.
    const auto* text = sqlite3_column_text(_statement.get(), column);
    return {text, text + sqlite3_column_bytes(_statement.get(), column)};
}

void Rows::Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(_statement.get(), index, value));
}

void Rows::Bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, since the rows may outlive the argument.
    Check(sqlite3_bind_text64(_statement.get(), index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // Owned before the check, because a failed open can still leave a handle to close.
    _connection.reset(connection);
    Check(result);
    RunScript(Setup);
}

sqlite3_stmt* Database::Prepare(Sql sql) {
    auto& prepared = _statements.try_emplace(sql.Text, nullptr, sqlite3_finalize).first->second;
    // Also true after an earlier attempt threw and left an empty entry, so the statement is tried
    // again.
    if (!prepared) {
        sqlite3_stmt* statement = nullptr;
        Check(
            sqlite3_prepare_v3(_connection.get(), sql.Text.data(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
        prepared.reset(statement);
    }
    return prepared.get();
}

void Database::RunScript(const char* script) {
    Check(sqlite3_exec(_connection.get(), script, nullptr, nullptr, nullptr));
}

Transaction::Transaction(Database& database) : _database(database) {
    // Takes the write lock at once; a plain BEGIN could fail later, when a read turns into a
    // write.
    _database.Run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    sqlite3* connection = _database._connection.get();
    // Autocommit is back on after a commit, or after an error that made SQLite roll back by
    // itself. The result is ignored, since a destructor that throws during unwinding ends the
    // program.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    _database.Run("COMMIT");
}

} // namespace Service
