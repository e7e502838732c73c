#include "base/Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Taleon::Standin {
namespace {

// Without syncing, a killed server still loses nothing, and a fresh one starts in milliseconds.
constexpr const char* SCHEMA = R"(
    PRAGMA synchronous = OFF;
    PRAGMA journal_mode = WAL;
    CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, record TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS accounts (type INTEGER, login TEXT, player INTEGER NOT NULL, PRIMARY KEY (type, login));
    CREATE INDEX IF NOT EXISTS accountsOfPlayers ON accounts (player, type);
    CREATE TABLE IF NOT EXISTS secrets (kind INTEGER, hash TEXT, player INTEGER, expires INTEGER, origin TEXT NOT NULL DEFAULT '', PRIMARY KEY (kind, hash, player));
    CREATE INDEX IF NOT EXISTS secretsOfPlayers ON secrets (player, kind);
    CREATE TABLE IF NOT EXISTS purchases (id TEXT PRIMARY KEY, player INTEGER NOT NULL, product TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT NOT NULL);
)";

/// Columns that earlier versions did not have, added to a database that they made.
constexpr struct {
    const char* Table;
    const char* Column;
    const char* Adding;
} ADDED_COLUMNS[] = {
    {"secrets", "origin", "ALTER TABLE secrets ADD COLUMN origin TEXT NOT NULL DEFAULT ''"},
};

constexpr int BUSY_TIMEOUT_MS = 2000;
/// A stored text read in pieces goes through a buffer of this.
constexpr std::size_t TEXT_PIECE_BYTES = 64 * 1024;
/// Far more than the server's statements, some of which name a table or a limit in their text.
constexpr std::size_t KEPT_STATEMENTS = 512;

std::atomic<bool> simulatedFullDisk = false;
std::atomic<std::int64_t> steps = 0;
thread_local std::function<void()> heldCommit;

namespace fs = std::filesystem;

/// Players' records, accounts and the editor's scripts are nobody else's to read: a folder that is made here is the
/// owner's alone, and so are the database and its journal files, which SQLite makes with the database's permissions.
void KeepPrivate(const fs::path& file) {
    if (!fs::exists(file.parent_path())) {
        fs::create_directories(file.parent_path());
        fs::permissions(file.parent_path(), fs::perms::owner_all);
    }
    if (!fs::exists(file)) {
        const int made = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (made >= 0) {
            ::close(made);
        }
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path path = file.string() + suffix;
        if (std::error_code ignored; fs::exists(path, ignored)) {
            fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        }
    }
}

/// A value is read by its length: a text may hold a NUL, and everything after it is the text's too.
Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                              : std::string());
    }
    return row;
}

/// SQLite counts the memory that it takes under one lock for the whole process, at every allocation of every
/// connection: readers on many threads would queue for it. Nothing here reads the count.
void StartSqlite() {
    static const bool started = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return sqlite3_initialize() == SQLITE_OK;
    }();
    if (!started) {
        throw std::runtime_error("database: SQLite cannot start");
    }
}

} // namespace

Database::Transaction::Transaction(Database& database) : _database(database) {
    _database.Run(_database._access == Access::WRITE ? "BEGIN IMMEDIATE" : "BEGIN");
}

Database::Transaction::~Transaction() {
    if (!_committed) {
        sqlite3_exec(_database._connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Database::Transaction::Commit() {
    if (heldCommit && _database._access == Access::WRITE) {
        std::exchange(heldCommit, {})();
    }
    if (simulatedFullDisk && _database._access == Access::WRITE) {
        throw DiskFull("database: database or disk is full");
    }
    _database.Run("COMMIT");
    _committed = true;
}

Database::Database(const std::filesystem::path& file, Access access)
    : _connection(nullptr, sqlite3_close), _access(access) {
    if (access == Access::WRITE) {
        KeepPrivate(file);
    }
    StartSqlite();
    sqlite3* connection = nullptr;
    const int flags = access == Access::WRITE ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    const int status = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
    _connection.reset(connection);
    Check(status);
    Check(sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS));
    if (access == Access::WRITE) {
        Execute(SCHEMA);
        AddMissingColumns();
    }
}

void Database::AddMissingColumns() {
    for (const auto& [table, column, adding] : ADDED_COLUMNS) {
        if (!Value("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", {table, column})) {
            Execute(adding);
        }
    }
}

sqlite3_stmt* Database::Prepared(const char* sql) {
    const auto kept = _statements.find(sql);
    if (kept != _statements.end()) {
        return kept->second.get();
    }
    if (_statements.size() >= KEPT_STATEMENTS) {
        _statements.clear();
    }
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v3(_connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    return _statements.emplace(sql, Statement(statement, sqlite3_finalize)).first->second.get();
}

/// Preparing a statement costs more than running most of them: each is prepared once, and reset after each run, so
/// that it holds no transaction open and no value bound.
std::vector<Database::Row> Database::Run(const char* sql, Values values) {
    sqlite3_stmt* statement = Prepared(sql);
    const auto reset = [](sqlite3_stmt* used) {
        steps += sqlite3_stmt_status(used, SQLITE_STMTSTATUS_VM_STEP, 1);
        sqlite3_reset(used);
        sqlite3_clear_bindings(used);
        return 0;
    };
    const std::unique_ptr<sqlite3_stmt, decltype(reset)> resetting(statement, reset);

    int position = 0;
    for (const auto& value : values) {
        const auto* text = std::get_if<std::string>(&value);
        Check(text ? sqlite3_bind_text64(statement, ++position, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8)
                   : sqlite3_bind_int64(statement, ++position, std::get<std::int64_t>(value)));
    }

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        rows.push_back(ReadRow(statement));
    }
    Check(status);
    return rows;
}

void Database::Execute(const char* statements) {
    Check(sqlite3_exec(_connection.get(), statements, nullptr, nullptr, nullptr));
}

std::optional<std::string> Database::Value(const char* sql, Values values) {
    std::vector<Row> rows = Run(sql, values);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front().front()));
}

std::optional<TextSource> Database::OpenText(const char* table, const char* column, std::int64_t row) {
    sqlite3_blob* opened = nullptr;
    const int status = sqlite3_blob_open(_connection.get(), "main", table, column, row, 0, &opened);
    if (status != SQLITE_OK) {
        sqlite3_blob_close(opened);
        // The row is gone: no other failure leaves the handle unmade.
        if (status == SQLITE_ERROR) {
            return std::nullopt;
        }
        Check(status);
    }
    const std::shared_ptr<sqlite3_blob> blob(opened, sqlite3_blob_close);
    const auto length = static_cast<std::size_t>(sqlite3_blob_bytes(opened));
    return TextSource{
        .Length = length, .Read = [this, blob, length](const TextSource::Take& take) {
            // A piece at a time through one buffer of the thread's: a text of megabytes is never whole
            // in memory on its way.
            thread_local std::array<char, TEXT_PIECE_BYTES> piece{};
            for (std::size_t from = 0; from < length; from += piece.size()) {
                const std::size_t count = std::min(piece.size(), length - from);
                Check(sqlite3_blob_read(blob.get(), piece.data(), static_cast<int>(count), static_cast<int>(from)));
                take(std::string_view(piece.data(), count));
            }
        }};
}

std::int64_t Database::Changes() const {
    return sqlite3_total_changes64(_connection.get());
}

std::int64_t Database::Steps() {
    return steps;
}

void Database::SimulateFullDisk(bool full) {
    simulatedFullDisk = full;
}

void Database::HoldNextCommit(std::function<void()> hold) {
    heldCommit = std::move(hold);
}

void Database::Check(int status) const {
    if (status == SQLITE_READONLY && _access == Access::READ) {
        throw WriteRefused("database: a write on a connection for reading");
    }
    if (status == SQLITE_FULL) {
        throw DiskFull(std::string("database: ") + sqlite3_errmsg(_connection.get()));
    }
    if (status != SQLITE_OK && status != SQLITE_DONE) {
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(_connection.get()));
    }
}

} // namespace Taleon::Standin
