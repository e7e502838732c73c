#include "store/BookStore.h"

#include "base/Database.h"

namespace Taleon::Standin {
namespace {

constexpr const char* BOOKS = "books";
constexpr const char* CHAPTERS = "chapters";
constexpr const char* SNAPSHOTS = "snapshots";
constexpr const char* REVISIONS = "revisions";

constexpr const char* SEEDS = "CREATE TABLE IF NOT EXISTS book_seeds (book INTEGER PRIMARY KEY, hash TEXT NOT NULL)";

/// Where a version keeps its script.
constexpr const char* SCRIPT = "script";

/// Versions stored before scans were kept with them are scanned once.
void ScanUnscanned(Database& database, const char* name) {
    RecordTable table(database, name, SCRIPT);
    const std::string sql = std::string("SELECT id FROM ") + name + " WHERE json_extract(record, '$.scan') IS NULL";
    for (const Database::Row& row : database.Run(sql.c_str())) {
        auto version = table.FindAs<ScriptVersion>(std::stoi(row.front())).value();
        version.Scan = ScanScript(version.Script);
        table.Put(version.Id, version.ChapterId, version);
    }
}

} // namespace

BookStore::BookStore(Database& database)
    : Books(database, BOOKS),
      Chapters(database, CHAPTERS),
      Snapshots(database, SNAPSHOTS, SCRIPT),
      Revisions(database, REVISIONS, SCRIPT),
      _database(database) {}

void BookStore::CreateTables(Database& database) {
    for (const char* name : {BOOKS, CHAPTERS}) {
        RecordTable::Create(database, name);
    }
    for (const char* name : {SNAPSHOTS, REVISIONS}) {
        RecordTable::Create(database, name, SCRIPT);
        ScanUnscanned(database, name);
    }
    database.Execute(SEEDS);
}

std::optional<Book> BookStore::FindBook(int id) const {
    return Books.FindAs<Book>(id);
}

std::vector<Book> BookStore::AllBooks() const {
    return Books.AllAs<Book>();
}

void BookStore::PutBook(const Book& book) {
    Json record = book;
    record.erase("chapters");
    record.erase("characters");
    Books.Put(book.Id, 0, record);
}

void BookStore::RemoveBook(int id) {
    for (const Chapter& chapter : ChaptersOf(id)) {
        RemoveChapter(chapter.Id);
    }
    Books.Remove(id);
}

std::optional<Chapter> BookStore::FindChapter(int id) const {
    return Chapters.FindAs<Chapter>(id);
}

std::vector<Chapter> BookStore::ChaptersOf(int bookId) const {
    std::vector<Chapter> chapters = Chapters.OwnedByAs<Chapter>(bookId);
    std::ranges::stable_sort(chapters, {}, &Chapter::Index);
    return chapters;
}

void BookStore::PutChapter(const Chapter& chapter) {
    Json record = chapter;
    for (const char* text : {"script", "text", "versions"}) {
        record.erase(text);
    }
    Chapters.Put(chapter.Id, chapter.BookId, record);
}

void BookStore::RemoveChapter(int id) {
    Snapshots.RemoveOwnedBy(id);
    Revisions.RemoveOwnedBy(id);
    Chapters.Remove(id);
}

std::vector<ScriptVersion> BookStore::SnapshotsOf(int chapterId, std::size_t limit, std::size_t scriptBytes) const {
    return Newest(Snapshots, chapterId, limit, scriptBytes);
}

std::vector<ScriptVersion> BookStore::RevisionsOf(int chapterId, std::size_t limit, std::size_t scriptBytes) const {
    return Newest(Revisions, chapterId, limit, scriptBytes);
}

std::optional<ScriptVersion> BookStore::LatestSnapshotHead(int chapterId) const {
    return LatestHead(Snapshots, chapterId);
}

std::optional<ScriptVersion> BookStore::LatestRevisionHead(int chapterId) const {
    return LatestHead(Revisions, chapterId);
}

std::string BookStore::PublishedScript(int chapterId) const {
    return LatestScript(Revisions, chapterId);
}

std::string BookStore::SavedScript(int chapterId) const {
    return LatestSnapshotHead(chapterId) ? LatestScript(Snapshots, chapterId) : PublishedScript(chapterId);
}

ScriptVersion BookStore::AddSnapshot(ScriptVersion version) {
    return Add(Snapshots, std::move(version));
}

ScriptVersion BookStore::AddRevision(ScriptVersion version) {
    return Add(Revisions, std::move(version));
}

std::vector<Book> BookStore::GameBooks() const {
    std::vector<Book> books = AllBooks();
    for (Book& book : books) {
        book.Chapters = ChaptersOf(book.Id);
        const std::map<int, ScriptScan> scans = NewestScansOf(book.Id);
        for (Chapter& chapter : book.Chapters) {
            const auto scan = scans.find(chapter.Id);
            chapter.Scan = scan != scans.end() ? scan->second : ScriptScan();
        }
    }
    return books;
}

std::map<int, ScriptScan> BookStore::NewestScansOf(int bookId) const {
    // The list is built again after every save that readers are to see: one statement for the book, and of each
    // version only its scan is read, not its whole record. A version without a scan has an empty one.
    const auto newest = [](const char* table) {
        return std::string("(SELECT coalesce(json_extract(record, '$.scan'), '{}') FROM ") + table +
               " WHERE owner = chapters.id ORDER BY id DESC LIMIT 1)";
    };
    const std::string sql = "SELECT id, coalesce(" + newest(REVISIONS) + ", " + newest(SNAPSHOTS) + ", '') FROM " +
                            CHAPTERS + " WHERE owner = ?";
    std::map<int, ScriptScan> scans;
    for (const Database::Row& row : _database.Run(sql.c_str(), {bookId})) {
        if (!row.at(1).empty()) {
            scans.emplace(std::stoi(row.at(0)), ParseStored(row.at(1)).get<ScriptScan>());
        }
    }
    return scans;
}

/// The scripts are read one by one, so that no more of them is read than is answered.
std::vector<ScriptVersion> BookStore::Newest(const RecordTable& table, int chapterId, std::size_t limit,
                                             std::size_t scriptBytes) {
    std::vector<ScriptVersion> versions = table.NewestHeadsOwnedByAs<ScriptVersion>(chapterId, limit);
    std::size_t read = 0;
    for (std::size_t i = 0; i < versions.size(); ++i) {
        versions[i].Script = table.BodyOf(versions[i].Id).value_or("");
        read += versions[i].Script.size();
        if (i > 0 && read > scriptBytes) {
            versions.resize(i);
            break;
        }
    }
    return versions;
}

std::optional<ScriptVersion> BookStore::LatestHead(const RecordTable& table, int chapterId) {
    std::vector<ScriptVersion> newest = table.NewestHeadsOwnedByAs<ScriptVersion>(chapterId, 1);
    return newest.empty() ? std::nullopt : std::optional(std::move(newest.front()));
}

std::string BookStore::LatestScript(const RecordTable& table, int chapterId) {
    const std::optional<ScriptVersion> latest = LatestHead(table, chapterId);
    return latest ? table.BodyOf(latest->Id).value_or("") : "";
}

ScriptVersion BookStore::Add(RecordTable& table, ScriptVersion version) {
    const std::optional<ScriptVersion> newest = LatestHead(table, version.ChapterId);
    version.Id = table.NextId(1);
    version.Index = newest ? newest->Index + 1 : 1;
    version.Published = false;
    version.Scan = ScanScript(version.Script);
    table.Put(version.Id, version.ChapterId, version);
    return version;
}

} // namespace Taleon::Standin
