/*
 * Builds the SQL behind a table of JSON records from the table's name, and binds ids and record
 * texts as parameters. Put splits the body field off into a column of its own where the table has
 * one, and Select joins it on again, so callers get whole records unless they ask for heads.
 * Create has to be given the same body field as the object that later uses the table, since that
 * field decides whether a row takes three values or four.
 */
#include "store/RecordTable.h"

#include "base/Database.h"

namespace Taleon::Standin {

void RecordTable::Create(Database& database, const std::string& name, const std::string& bodyField) {
    database.Execute(("CREATE TABLE IF NOT EXISTS " + name +
                      " (id INTEGER PRIMARY KEY, owner INTEGER NOT NULL, record TEXT NOT NULL);"
                      "CREATE INDEX IF NOT EXISTS " +
                      name + "_owner ON " + name + " (owner)")
                         .c_str());
    // A body column that is already there means that the move below is done; adding it a second
    // time would fail.
    if (bodyField.empty() ||
        !database.Run(("SELECT 1 FROM pragma_table_info('" + name + "') WHERE name = 'body'").c_str()).empty()) {
        return;
    }
    // With the field "text", the record {"a":1,"text":"x"} becomes {"a":1} with the body x. Both
    // expressions read the row as it was before the update, and coalesce gives a record without
    // the field an empty body instead of NULL.
    const std::string path = "'$." + bodyField + "'";
    database.Execute(("ALTER TABLE " + name + " ADD COLUMN body TEXT;" + "UPDATE " + name +
                      " SET body = coalesce(json_extract(record, " + path + "), ''), record = json_remove(record, " +
                      path + ")")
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

std::vector<Json> RecordTable::NewestHeadsOwnedBy(int owner, std::size_t limit) const {
    return Select("WHERE owner = ? ORDER BY id DESC LIMIT " + std::to_string(limit), owner, false);
}

std::optional<std::string> RecordTable::BodyOf(int id) const {
    return _database.Value(("SELECT body FROM " + _name + " WHERE id = ?").c_str(), {id});
}

std::vector<Json> RecordTable::All() const {
    return Select("ORDER BY id", std::nullopt);
}

void RecordTable::Put(int id, int owner, const Json& record) {
    if (_bodyField.empty()) {
        _database.Run(("REPLACE INTO " + _name + " VALUES (?, ?, ?)").c_str(), {id, owner, ToText(record)});
        return;
    }
    Json head = record;
    // A record without the field is stored with an empty body, and reads back with the field
    // present and empty.
    std::string body = head.value(_bodyField, "");
    head.erase(_bodyField);
    _database.Run(("REPLACE INTO " + _name + " VALUES (?, ?, ?, ?)").c_str(),
                  {id, owner, ToText(head), std::move(body)});
}

void RecordTable::Remove(int id) {
    _database.Run(("DELETE FROM " + _name + " WHERE id = ?").c_str(), {id});
}

void RecordTable::RemoveOwnedBy(int owner) {
    _database.Run(("DELETE FROM " + _name + " WHERE owner = ?").c_str(), {owner});
}

int RecordTable::NextId(int lowest) const {
    // An empty table gives `lowest`. With `lowest` 1000, a highest id of 12 gives 1000 and one of
    // 1004 gives 1005.
    const std::string highest = _database.Value(("SELECT MAX(id) FROM " + _name).c_str()).value_or("");
    return std::max(lowest, highest.empty() ? lowest : std::stoi(highest) + 1);
}

std::vector<Json> RecordTable::Select(const std::string& where, std::optional<int> value, bool withBody) const {
    const bool readsBody = withBody && !_bodyField.empty();
    const std::string sql = "SELECT record" + std::string(readsBody ? ", body" : "") + " FROM " + _name + " " + where;
    std::vector<Json> records;
    for (Database::Row& row : value ? _database.Run(sql.c_str(), {*value}) : _database.Run(sql.c_str())) {
        records.push_back(ParseStored(row.front()));
        if (readsBody) {
            records.back()[_bodyField] = std::move(row.at(1));
        }
    }
    return records;
}

} // namespace Taleon::Standin
