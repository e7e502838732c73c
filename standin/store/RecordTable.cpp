#include "store/RecordTable.h"

#include "base/Database.h"

namespace Taleon::Standin {

void RecordTable::Create(Database& database, const std::string& name) {
    database.Execute(("CREATE TABLE IF NOT EXISTS " + name +
                      " (id INTEGER PRIMARY KEY, owner INTEGER NOT NULL, record TEXT NOT NULL);"
                      "CREATE INDEX IF NOT EXISTS " +
                      name + "_owner ON " + name + " (owner)")
                         .c_str());
}

std::optional<Json> RecordTable::Find(int id) const {
    std::vector<Json> found = Select("WHERE id = ?", id);
    return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
}

std::vector<Json> RecordTable::OwnedBy(int owner) const {
    return Select("WHERE owner = ? ORDER BY id", owner);
}

std::vector<Json> RecordTable::NewestOwnedBy(int owner, std::size_t limit) const {
    return Select("WHERE owner = ? ORDER BY id DESC LIMIT " + std::to_string(limit), owner);
}

std::vector<Json> RecordTable::All() const {
    return Select("ORDER BY id", std::nullopt);
}

void RecordTable::Put(int id, int owner, const Json& record) {
    _database.Run(("REPLACE INTO " + _name + " VALUES (?, ?, ?)").c_str(), {id, owner, ToText(record)});
}

void RecordTable::Remove(int id) {
    _database.Run(("DELETE FROM " + _name + " WHERE id = ?").c_str(), {id});
}

void RecordTable::RemoveOwnedBy(int owner) {
    _database.Run(("DELETE FROM " + _name + " WHERE owner = ?").c_str(), {owner});
}

int RecordTable::NextId(int lowest) const {
    const std::string highest = _database.Value(("SELECT MAX(id) FROM " + _name).c_str()).value_or("");
    return std::max(lowest, highest.empty() ? lowest : std::stoi(highest) + 1);
}

std::vector<Json> RecordTable::Select(const std::string& where, std::optional<int> value) const {
    const std::string sql = "SELECT record FROM " + _name + " " + where;
    std::vector<Json> records;
    for (const Database::Row& row : value ? _database.Run(sql.c_str(), {*value}) : _database.Run(sql.c_str())) {
        records.push_back(ParseStored(row.front()));
    }
    return records;
}

} // namespace Taleon::Standin
