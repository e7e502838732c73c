#pragma once

#include "base/HeldText.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Taleon::Standin {

/// The server's SQLite file with its tables. Values are always bound, and come back as text; texts go in and come back
/// whole, by their lengths, a NUL in them too. Failures throw.
class Database {
public:
    using Values = std::initializer_list<std::variant<std::int64_t, std::string>>;
    using Row = std::vector<std::string>;

    /// What a connection opened for reading throws at the first statement that would write.
    class WriteRefused : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// What a write throws when the disk has no room for it.
    class DiskFull : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    enum class Access { WRITE, READ };

    /// Rolls back when it ends without having been committed. On a connection for reading it sees the database as the
    /// last commit before its first statement left it, whatever is written meanwhile.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        void Commit();

    private:
        Database& _database;
        bool _committed = false;
    };

    /// A connection for writing makes the tables it needs; one for reading expects them, and writes nothing.
    explicit Database(const std::filesystem::path& file, Access access = Access::WRITE);

    std::vector<Row> Run(const char* sql, Values values = {});

    /// Whether the connection was opened for reading.
    bool ForReading() const { return _access == Access::READ; }

    /// Runs statements that take no values, such as a schema.
    void Execute(const char* statements);

    /// The first column of the first row, if there is one.
    std::optional<std::string> Value(const char* sql, Values values = {});

    /// The text of a column of a row, by its rowid, as a source that reads it a piece at a time for as long as the
    /// transaction in which it was opened lasts, and knows its length before it reads any of it; none where the row
    /// is not there.
    std::optional<TextSource> OpenText(const char* table, const char* column, std::int64_t row);

    /// How many rows were inserted, changed or deleted since the database was opened.
    std::int64_t Changes() const;

    /// How many steps the statements of every connection have taken since the server started: what a statement costs,
    /// whatever the machine.
    static std::int64_t Steps();

    /// For tests: every commit of a connection for writing fails as on a full disk, until this is called with false.
    static void SimulateFullDisk(bool full);

    /// For tests: the next commit of a connection for writing on this thread first calls `hold`, as a slow write would
    /// keep its turn. An empty one cancels it.
    static void HoldNextCommit(std::function<void()> hold);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void Check(int status) const;
    /// Brings the tables of a database that an earlier version made to the columns of this one.
    void AddMissingColumns();
    /// The statement of the text, prepared once for the connection's life.
    sqlite3_stmt* Prepared(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    Access _access;
    /// After the connection, so that they are finalized before it closes.
    std::unordered_map<std::string, Statement> _statements;
};

} // namespace Taleon::Standin
