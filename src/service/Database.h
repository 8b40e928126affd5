#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Service {

/// The text of a statement. Only a literal makes one, so nothing that a caller sent can become SQL.
struct Sql {
    consteval Sql(const char* text) : Text(text) {}

    std::string_view Text;
};

/// A running statement. It starts before its first row.
class Rows {
public:
    explicit Rows(sqlite3_stmt* statement);

    bool Next();
    std::int64_t Integer(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;

    void Bind(int index, std::int64_t value);
    void Bind(int index, std::string_view value);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
};

/// The service's SQLite file, for one thread at a time. Every failure throws `std::runtime_error`.
class Database {
public:
    /// Makes the file and its tables if need be.
    explicit Database(const std::filesystem::path& file);

    /// Each statement is prepared once, so it cannot run again while its rows are still held.
    template <class... Values>
    Rows Query(Sql sql, const Values&... values) {
        Rows rows(Prepare(sql));
        [[maybe_unused]] int index = 0;
        (rows.Bind(++index, values), ...);
        return rows;
    }

    template <class... Values>
    void Run(Sql sql, const Values&... values) {
        for (Rows rows = Query(sql, values...); rows.Next();) {
        }
    }

private:
    friend class Transaction;

    sqlite3_stmt* Prepare(Sql sql);
    void RunScript(const char* script);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::map<std::string_view, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> _statements;
};

/// Everything done while it lives is undone, unless it is committed. A commit returns once it is on the disk.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& _database;
};

} // namespace Service
