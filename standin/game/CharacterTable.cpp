/*
 * Keeps each character as JSON text in a database row, with a current record and a released one
 * tied together by their character number. Book-wide reads and Release first go through SeedBook,
 * which copies a cast in once and leaves a marker so that later edits and deletions last. Writes
 * go through Store, and records handed out by reads, Create and Update pass through Answer, which
 * works out the release and link fields afresh from the tables. Clean is the exception: it works
 * on the stored text directly and answers only a log.
 */
#include "game/CharacterTable.h"

#include "base/Database.h"
#include "base/Text.h"
#include "content/Content.h"

#include <pugixml.hpp>

#include <set>

namespace Taleon::Standin {
namespace {

// The record column holds the whole character; the columns beside it repeat what the queries
// filter by. A child is the primary key of its link, so it has one parent at most. A row in
// characterBooks means that the book has been seeded, even if it had no characters.
constexpr const char* SCHEMA[] = {
    ("CREATE TABLE IF NOT EXISTS characters (id INTEGER PRIMARY KEY, book INTEGER NOT NULL, "
     "character INTEGER NOT NULL, released INTEGER NOT NULL, record TEXT NOT NULL)"),
    "CREATE TABLE IF NOT EXISTS characterLinks (child INTEGER PRIMARY KEY, parent INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS characterBooks (book INTEGER PRIMARY KEY)",
};

/// Seeded released records take the id of their current record plus this.
constexpr int RELEASED_SEED_OFFSET = 100000;
// Optional. Its "edited" and "unreleased" records are laid over a book's own cast when that book
// is seeded.
constexpr const char* SEED_FILE = "server/characters.json";
constexpr const char* CATALOGUES[] = {"male/clothesNew.xml", "female/clothesNew.xml", "male/appearancesNew.xml",
                                      "female/appearancesNew.xml"};

/// What the server decides, and what a client's copy may carry besides.
const std::set<std::string> SERVER_FIELDS = {"id", "version", "updatetime", "released", "link", "haslinks", "iscustom"};

/// Two records that mean the same compare equal here: names of fields and item kinds in any case and with or
/// without underscores, and fields at their zero value left out.
nlohmann::json Canonical(const Json& value, bool topLevel = false) {
    // The result is a plain nlohmann::json, which sorts an object's fields by name, so the order
    // in which a client wrote them does not count either.
    if (value.is_object()) {
        nlohmann::json canonical = nlohmann::json::object();
        for (const auto& [key, field] : value.items()) {
            std::string name = ReplaceAll(Lower(key), "_", "");
            // Only the outermost record drops these names; an item deeper down keeps its "id",
            // since another id there is a real change.
            if (topLevel && SERVER_FIELDS.contains(name)) {
                continue;
            }
            nlohmann::json folded = Canonical(field);
            // This tests the folded value, so an object whose fields were all zero is itself left
            // out: {"Hat_Color": {"r": 0}} folds to {}. An empty array is kept.
            const bool zero = folded.is_null() || folded == false || folded == 0 || folded == "" ||
                              (folded.is_object() && folded.empty());
            if (!zero) {
                canonical[name] = std::move(folded);
            }
        }
        return canonical;
    }
    if (value.is_array()) {
        nlohmann::json canonical = nlohmann::json::array();
        // Elements stay even when they are zero, because leaving one out would shift the places of
        // those after it.
        for (const Json& element : value) {
            canonical.push_back(Canonical(element));
        }
        return canonical;
    }
    return nlohmann::json(value);
}

// A missing field and one that IntOf cannot read both give 0, so 0 serves as "not set", as with
// "parentId" in SeedBook.
int IntField(const Json& record, const char* name) {
    return IntOf(record.value(name, Json(0))).value_or(0);
}

// Gathers the "id" attributes of elements at any depth. A catalogue that is absent or does not
// parse adds no ids, and Clean then counts its items as unknown unless another catalogue lists
// them.
std::set<std::string> CatalogueIds(const Content& content) {
    std::set<std::string> ids;
    for (const char* file : CATALOGUES) {
        pugi::xml_document catalogue;
        if (const auto text = content.File(std::string("meta/character/") + file);
            text && catalogue.load_string(text->c_str())) {
            for (const pugi::xpath_node& entry : catalogue.select_nodes("//*[@id]")) {
                ids.insert(entry.node().attribute("id").value());
            }
        }
    }
    return ids;
}

} // namespace

// The table keeps references, so the database and the content must outlive it. The statements
// create only what is absent, so building another table over the same database keeps its rows.
CharacterTable::CharacterTable(Database& database, const Content& content) : _database(database), _content(content) {
    for (const char* statement : SCHEMA) {
        _database.Run(statement);
    }
}

std::vector<Json> CharacterTable::Current(int bookId) {
    SeedBook(bookId);
    std::vector<Json> records =
        Where("SELECT record FROM characters WHERE book = ? AND released = 0 ORDER BY id", bookId);
    for (Json& record : records) {
        record = Answer(std::move(record), false);
    }
    return records;
}

std::vector<Json> CharacterTable::Released(int bookId) {
    SeedBook(bookId);
    std::vector<Json> records =
        Where("SELECT record FROM characters WHERE book = ? AND released = 1 ORDER BY id", bookId);
    for (Json& record : records) {
        record = Answer(std::move(record), true);
    }
    return records;
}

// There is no book to seed from here, so a character of a book that has not been seeded yet is not
// found.
std::optional<Json> CharacterTable::Find(int id) {
    const auto rows = _database.Run("SELECT record, released FROM characters WHERE id = ?", {id});
    if (rows.empty()) {
        return std::nullopt;
    }
    return Answer(ParseStored(rows.front().at(0)), rows.front().at(1) == "1");
}

Json CharacterTable::Create(Json record, Seconds now) {
    const int id = NextId();
    record["id"] = id;
    record["characterId"] = id;
    record["version"] = 0;
    // The record holds milliseconds, while the server counts in seconds.
    record["updateTime"] = now * 1000;
    Store(id, IntField(record, "bookId"), id, false, record);
    return Answer(std::move(record), false);
}

std::optional<Json> CharacterTable::Update(Json record, Seconds now) {
    const int id = IntField(record, "id");
    // Asking for released = 0 means that the id of a released record gives nothing instead of
    // overwriting it.
    const auto rows = _database.Run("SELECT book, character FROM characters WHERE id = ? AND released = 0", {id});
    if (rows.empty()) {
        return std::nullopt;
    }
    const int bookId = std::stoi(rows.front().at(0));
    const int characterId = std::stoi(rows.front().at(1));
    // Both numbers come from the stored row, so an edit cannot move a character to another book or
    // part it from its released record.
    record["bookId"] = bookId;
    record["characterId"] = characterId;
    record["updateTime"] = now * 1000;
    Store(id, bookId, characterId, false, record);
    return Answer(std::move(record), false);
}

bool CharacterTable::Delete(int id) {
    const auto character = _database.Value("SELECT character FROM characters WHERE id = ? AND released = 0", {id});
    if (!character) {
        return false;
    }
    // Deleting by character number takes the current and the released row together. The links go
    // too, both ways: NextId may give the highest id out again, and the new character must not
    // inherit them.
    _database.Run("DELETE FROM characters WHERE character = ?", {std::stoll(*character)});
    _database.Run("DELETE FROM characterLinks WHERE child = ? OR parent = ?", {id, id});
    return true;
}

void CharacterTable::Release(int bookId) {
    SeedBook(bookId);
    // The old released ids are read before their rows go, so a character released again keeps the
    // id it had.
    std::map<int, int> releasedIds;
    for (const auto& row :
         _database.Run("SELECT character, id FROM characters WHERE book = ? AND released = 1", {bookId})) {
        releasedIds[std::stoi(row.at(0))] = std::stoi(row.at(1));
    }
    _database.Run("DELETE FROM characters WHERE book = ? AND released = 1", {bookId});
    for (const auto& row :
         _database.Run("SELECT id, character, record FROM characters WHERE book = ? AND released = 0", {bookId})) {
        const int characterId = std::stoi(row.at(1));
        Json current = ParseStored(row.at(2));
        current["version"] = IntField(current, "version") + 1;
        // The current row is stored before "id" changes below, because the same object then
        // becomes the released copy. A current record 12 at version 3 with released id 100012 ends
        // as two records at version 4, under 12 and 100012.
        Store(std::stoi(row.at(0)), bookId, characterId, false, current);
        // A character released for the first time takes a fresh id. Its current row is already
        // stored, so NextId counts past it.
        const int releasedId = releasedIds.contains(characterId) ? releasedIds[characterId] : NextId();
        current["id"] = releasedId;
        Store(releasedId, bookId, characterId, true, current);
    }
}

void CharacterTable::Link(int childId, int parentId) {
    // The child is the key, so linking it again replaces its former parent.
    _database.Run("REPLACE INTO characterLinks VALUES (?, ?)", {childId, parentId});
}

bool CharacterTable::IsLink(int childId) {
    return _database.Value("SELECT parent FROM characterLinks WHERE child = ?", {childId}).has_value();
}

bool CharacterTable::HasLinks(int parentId) {
    return _database.Value("SELECT child FROM characterLinks WHERE parent = ?", {parentId}).has_value();
}

std::vector<Json> CharacterTable::Children(int parentId) {
    std::vector<Json> children;
    for (const auto& row :
         _database.Run("SELECT child FROM characterLinks WHERE parent = ? ORDER BY child", {parentId})) {
        // A link whose child has no record is passed over.
        if (auto child = Find(std::stoi(row.at(0)))) {
            children.push_back(std::move(*child));
        }
    }
    return children;
}

std::optional<Json> CharacterTable::Parent(int childId) {
    const auto parent = _database.Value("SELECT parent FROM characterLinks WHERE child = ?", {childId});
    return parent ? Find(std::stoi(*parent)) : std::nullopt;
}

std::string CharacterTable::Clean(int bookId) {
    const std::set<std::string> known = CatalogueIds(_content);
    std::string log;
    for (const auto& row :
         _database.Run("SELECT id, character, record FROM characters WHERE book = ? AND released = 0", {bookId})) {
        // The stored text is used without Answer, so that the fields worked out for answers are
        // not written back. Released records stay as they are until the next Release.
        Json record = ParseStored(row.at(2));
        bool changed = false;
        for (const char* family : {"clothes", "appearances"}) {
            if (!record.contains(family)) {
                continue;
            }
            for (Json& preset : record[family]) {
                if (!preset.contains("items") || !preset["items"].is_object()) {
                    continue;
                }
                // The kept items go into a new object, since erasing from the one being walked
                // would upset the loop.
                Json kept = Json::object();
                for (const auto& [kind, item] : preset["items"].items()) {
                    const std::string id = item.value("id", "");
                    if (known.contains(id)) {
                        kept[kind] = item;
                        continue;
                    }
                    // A line reads like "Guard: Winter: removed hat h7": character, preset, kind
                    // of item, id.
                    log += record.value("name", "") + ": " + preset.value("name", "") + ": removed " + kind + " " + id +
                           "\n";
                    changed = true;
                }
                preset["items"] = std::move(kept);
            }
        }
        if (changed) {
            Store(std::stoi(row.at(0)), bookId, std::stoi(row.at(1)), false, record);
        }
    }
    return log;
}

void CharacterTable::SeedBook(int bookId) {
    if (_database.Value("SELECT book FROM characterBooks WHERE book = ?", {bookId})) {
        return;
    }
    // The marker is written before the book is looked up, so a book that the content lacks is also
    // asked for only once.
    _database.Run("INSERT INTO characterBooks VALUES (?)", {bookId});
    const Book* book = FindBy(_content.Books(), &Book::Id, bookId);
    if (!book) {
        return;
    }
    for (const Json& character : book->Characters) {
        const int id = IntField(character, "id");
        const int characterId = IntField(character, "characterId") != 0 ? IntField(character, "characterId") : id;
        Store(id, bookId, characterId, false, character);
        if (const int parentId = IntField(character, "parentId"); parentId != 0) {
            Link(id, parentId);
        }
        // The editor's seed books have casts that were never released.
        if (!character.value("released", true)) {
            continue;
        }
        Json released = character;
        // The copy carries its own id, so character 12 has its released record under 100012.
        // NextId looks only below the offset, which therefore has to stay above the ids of current
        // records.
        released["id"] = id + RELEASED_SEED_OFFSET;
        Store(id + RELEASED_SEED_OFFSET, bookId, characterId, true, released);
    }
    const auto seed = _content.File(SEED_FILE);
    if (!seed) {
        return;
    }
    const Json changes = Json::parse(*seed);
    for (const char* group : {"edited", "unreleased"}) {
        for (const Json& character : changes.value(group, Json::array())) {
            if (IntField(character, "bookId") == bookId) {
                const int id = IntField(character, "id");
                // Storing under an id that the cast already has replaces the current record and
                // leaves the released one alone, so an edited character differs from its release
                // from the start.
                Store(id, bookId, IntField(character, "characterId"), false, character);
            }
        }
    }
}

// The statement must have one placeholder and select the record as its first column.
std::vector<Json> CharacterTable::Where(const char* sql, std::int64_t value) {
    std::vector<Json> records;
    for (const auto& row : _database.Run(sql, {value})) {
        records.push_back(ParseStored(row.at(0)));
    }
    return records;
}

Json CharacterTable::Answer(Json record, bool released) {
    const int id = IntField(record, "id");
    record.erase("isCustom");
    // A current record counts as released while it still means the same as its released copy, so
    // an edit that is later undone turns this true again.
    record["released"] = released || EqualsReleased(record);
    // Links are kept between current ids, so a released record is traced back to its current one
    // through the character number. Without a current one its own id is used.
    const int currentId = released
                              ? std::stoi(_database
                                              .Value("SELECT id FROM characters WHERE character = ? AND released = 0",
                                                     {IntField(record, "characterId")})
                                              .value_or(std::to_string(id)))
                              : id;
    record["link"] = IsLink(currentId);
    record["hasLinks"] = HasLinks(currentId);
    return record;
}

bool CharacterTable::EqualsReleased(const Json& current) {
    const auto released = _database.Value("SELECT record FROM characters WHERE character = ? AND released = 1",
                                          {IntField(current, "characterId")});
    return released && Canonical(ParseStored(*released), true) == Canonical(current, true);
}

void CharacterTable::Store(int id, int bookId, int characterId, bool released, const Json& record) {
    // REPLACE makes this both insert and update: a row with the same id is overwritten whole.
    _database.Run("REPLACE INTO characters VALUES (?, ?, ?, ?, ?)",
                  {id, bookId, characterId, released ? 1 : 0, ToText(record)});
}

int CharacterTable::NextId() {
    return std::stoi(
        _database.Value("SELECT COALESCE(MAX(id), 0) + 1 FROM characters WHERE id < ?", {RELEASED_SEED_OFFSET})
            .value_or("1"));
}

} // namespace Taleon::Standin
