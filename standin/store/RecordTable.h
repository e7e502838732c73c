#pragma once

#include "base/Record.h"

#include <optional>
#include <vector>

namespace Taleon::Standin {

class Database;

/// One kind of record, kept as JSON under its id and the id of what owns it (a chapter's book, a version's chapter).
/// A table may keep one long text field of its records, the body, apart: it is read only where it is asked for.
class RecordTable {
public:
    /// The name is one of ours, never a client's.
    RecordTable(Database& database, std::string name, std::string bodyField = "")
        : _database(database), _name(std::move(name)), _bodyField(std::move(bodyField)) {}

    /// Makes the table when it is missing. A table with a body field moves the field of the records that an earlier
    /// version kept whole.
    static void Create(Database& database, const std::string& name, const std::string& bodyField = "");

    std::optional<Json> Find(int id) const;
    /// In the order of their ids.
    std::vector<Json> OwnedBy(int owner) const;
    /// The records of the owner with the highest ids, highest first.
    std::vector<Json> NewestOwnedBy(int owner, std::size_t limit) const;
    /// As NewestOwnedBy, without their bodies.
    std::vector<Json> NewestHeadsOwnedBy(int owner, std::size_t limit) const;
    /// The body of a record, or nothing.
    std::optional<std::string> BodyOf(int id) const;
    std::vector<Json> All() const;

    void Put(int id, int owner, const Json& record);
    void Remove(int id);
    void RemoveOwnedBy(int owner);

    /// An id that no record has, at least `lowest`.
    int NextId(int lowest) const;

    template <class T>
    std::optional<T> FindAs(int id) const {
        const std::optional<Json> record = Find(id);
        return record ? std::optional(record->get<T>()) : std::nullopt;
    }

    template <class T>
    std::vector<T> OwnedByAs(int owner) const {
        return Convert<T>(OwnedBy(owner));
    }

    template <class T>
    std::vector<T> NewestOwnedByAs(int owner, std::size_t limit) const {
        return Convert<T>(NewestOwnedBy(owner, limit));
    }

    template <class T>
    std::vector<T> NewestHeadsOwnedByAs(int owner, std::size_t limit) const {
        return Convert<T>(NewestHeadsOwnedBy(owner, limit));
    }

    template <class T>
    std::vector<T> AllAs() const {
        return Convert<T>(All());
    }

private:
    template <class T>
    static std::vector<T> Convert(const std::vector<Json>& records) {
        std::vector<T> converted;
        for (const Json& record : records) {
            converted.push_back(record.get<T>());
        }
        return converted;
    }

    std::vector<Json> Select(const std::string& where, std::optional<int> value, bool withBody = true) const;

    Database& _database;
    std::string _name;
    std::string _bodyField;
};

} // namespace Taleon::Standin
