#pragma once

#include "base/Record.h"

#include <optional>
#include <vector>

namespace Taleon::Standin {

class Content;
class Database;

/// The characters of every book as the editor keeps them, shared with the game: each character has its current record
/// and, once its book's cast is released, a released record with the same "characterId". A book's cast is copied from
/// its book.json the first time that anybody asks for it. Answers carry "released", "link" and "hasLinks" as the server
/// sees them, whatever a client stored.
class CharacterTable {
public:
    CharacterTable(Database& database, const Content& content);

    std::vector<Json> Current(int bookId);
    std::vector<Json> Released(int bookId);
    /// A current or a released record.
    std::optional<Json> Find(int id);

    /// Stores a new current record under a fresh id, which is also its "characterId".
    Json Create(Json record, Seconds now);
    /// Replaces a current record; nothing when there is none of that id.
    std::optional<Json> Update(Json record, Seconds now);
    /// Removes a current record, its released one and its links.
    bool Delete(int id);
    /// Every current record of the book becomes its released record; released ones without a current one go.
    void Release(int bookId);

    void Link(int childId, int parentId);
    bool IsLink(int childId);
    bool HasLinks(int parentId);
    std::vector<Json> Children(int parentId);
    std::optional<Json> Parent(int childId);

    /// Takes out of the book's current records every item that the catalogues lack, and answers one log line for each.
    std::string Clean(int bookId);

private:
    void SeedBook(int bookId);
    std::vector<Json> Where(const char* sql, std::int64_t value);
    Json Answer(Json record, bool released);
    bool EqualsReleased(const Json& current);
    void Store(int id, int bookId, int characterId, bool released, const Json& record);
    int NextId();

    Database& _database;
    const Content& _content;
};

} // namespace Taleon::Standin
