#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace Taleon::Standin {

/// The server's SQLite file with its tables. Values are always bound, and come back as text. Failures throw.
class Database {
public:
    using Values = std::initializer_list<std::variant<std::int64_t, std::string>>;
    using Row = std::vector<std::string>;

    /// Rolls back when it ends without having been committed.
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

    explicit Database(const std::filesystem::path& file);

    std::vector<Row> Run(const char* sql, Values values = {});

    /// Runs statements that take no values, such as a schema.
    void Execute(const char* statements);

    /// The first column of the first row, if there is one.
    std::optional<std::string> Value(const char* sql, Values values = {});

private:
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace Taleon::Standin
