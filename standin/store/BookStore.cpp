/*
 * Keeps books, chapters and the versions of their scripts in tables of records, a chapter's row
 * owned by its book and a version's by its chapter. Puts, removals and added versions report the
 * book they touch through Changed, with 0 for the whole book or with a chapter's id when just its
 * scripts changed. GameBooks reads all the books with the scans of their newest scripts, and
 * GameBooksAfter brings such a list up to date from a set of changes, reading again what they name
 * and copying the rest.
 */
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

/// The scan of the chapter's newest revision, or of its newest snapshot while none is published, or an empty text for
/// none: of each version only its scan is read, not its whole record, as the books are read again after every save.
/// A version without a scan has an empty one.
std::string NewestScanOf(const std::string& chapterId) {
    // A table without a version of the chapter gives NULL and lets the outer coalesce go on, while
    // a version without a scan gives '{}' and stops it there, so such a revision is not passed
    // over for a snapshot. chapterId is SQL text, a column or a parameter, not the id's digits.
    const auto newest = [&](const char* table) {
        return std::string("(SELECT coalesce(json_extract(record, '$.scan'), '{}') FROM ") + table +
               " WHERE owner = " + chapterId + " ORDER BY id DESC LIMIT 1)";
    };
    return "coalesce(" + newest(REVISIONS) + ", " + newest(SNAPSHOTS) + ", '')";
}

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
        // The table has to exist before it is searched, and SCRIPT must match what the constructor
        // gives for the same table.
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
    Changed(book.Id, 0);
    Json record = book;
    // Chapters have rows of their own and are joined again by AddGameChapters, so a book's record
    // leaves them out.
    record.erase("chapters");
    record.erase("characters");
    Books.Put(book.Id, 0, record);
}

void BookStore::RemoveBook(int id) {
    Changed(id, 0);
    // Going through RemoveChapter takes each chapter's snapshots and revisions too, which would
    // else stay behind without an owner.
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
    // A chapter may move to another book.
    if (const std::optional<Chapter> stored = FindChapter(chapter.Id)) {
        // The old book has to be looked up before Put replaces it: a chapter that moves from book
        // 1 to book 2 leaves the one and appears in the other, so both are marked.
        Changed(stored->BookId, 0);
    }
    Changed(chapter.BookId, 0);
    Json record = chapter;
    for (const char* text : {"script", "text", "versions"}) {
        record.erase(text);
    }
    Chapters.Put(chapter.Id, chapter.BookId, record);
}

void BookStore::RemoveChapter(int id) {
    // Asked first, since the chapter's book can't be found once its row is gone.
    if (const std::optional<Chapter> stored = FindChapter(id)) {
        Changed(stored->BookId, 0);
    }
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

// Prefers the snapshot, the other way round from NewestScanOf, which takes a revision first. A
// snapshot with an empty script still counts; a chapter without snapshots falls back to its
// published script, or to an empty text.
std::string BookStore::SavedScript(int chapterId) const {
    return LatestSnapshotHead(chapterId) ? LatestScript(Snapshots, chapterId) : PublishedScript(chapterId);
}

ScriptVersion BookStore::AddSnapshot(ScriptVersion version) {
    ScriptsChanged(version.ChapterId);
    return Add(Snapshots, std::move(version));
}

ScriptVersion BookStore::AddRevision(ScriptVersion version) {
    ScriptsChanged(version.ChapterId);
    return Add(Revisions, std::move(version));
}

void BookStore::ScriptsChanged(int chapterId) {
    // A version of a chapter that the store lacks is in no book; its chapter, when it comes, changes its book.
    if (const std::optional<Chapter> chapter = FindChapter(chapterId)) {
        Changed(chapter->BookId, chapterId);
    }
}

std::vector<Book> BookStore::GameBooks() const {
    std::vector<Book> books = AllBooks();
    for (Book& book : books) {
        AddGameChapters(book);
    }
    return books;
}

void BookStore::AddGameChapters(Book& book) const {
    book.Chapters = ChaptersOf(book.Id);
    // One query fetches the scans for the whole book; a chapter without versions is missing from
    // the map and gets a default scan.
    const std::map<int, ScriptScan> scans = NewestScansOf(book.Id);
    for (Chapter& chapter : book.Chapters) {
        const auto scan = scans.find(chapter.Id);
        chapter.Scan = scan != scans.end() ? scan->second : ScriptScan();
    }
}

// Merges the old list with the changed ids. With books 1, 3 and 5 before and the changes (2, 0),
// (3, 0) and (5, 7), book 1 is copied, 2 and 3 are read from the store, and 5 is copied with a new
// scan for its chapter 7.
std::vector<Book> BookStore::GameBooksAfter(const std::vector<Book>& before, const BookChanges& changes) const {
    std::set<int> rebuilt;
    std::map<int, std::set<int>> rescanned;
    for (const auto& [bookId, chapterId] : changes) {
        if (chapterId == 0) {
            rebuilt.insert(bookId);
        } else {
            rescanned[bookId].insert(chapterId);
        }
    }
    std::vector<Book> books;
    books.reserve(before.size() + rebuilt.size());
    const auto addRebuilt = [&](int bookId) {
        // A removed book is no longer found and so drops out of the list.
        if (std::optional<Book> book = FindBook(bookId)) {
            AddGameChapters(*book);
            books.push_back(std::move(*book));
        }
    };
    // Both lists are in the order of the books' ids.
    auto next = rebuilt.begin();
    for (const Book& kept : before) {
        for (; next != rebuilt.end() && *next < kept.Id; ++next) {
            addRebuilt(*next);
        }
        if (next != rebuilt.end() && *next == kept.Id) {
            addRebuilt(*next++);
            // A rebuilt book already has its newest scans, so chapters named for it in rescanned
            // need no look of their own.
            continue;
        }
        books.push_back(kept);
        const auto scripts = rescanned.find(kept.Id);
        if (scripts == rescanned.end()) {
            continue;
        }
        for (Chapter& chapter : books.back().Chapters) {
            if (scripts->second.contains(chapter.Id)) {
                chapter.Scan = NewestScan(chapter.Id);
            }
        }
    }
    // Ids above the last old book's are left for here, as are all of them when the old list is
    // empty.
    for (; next != rebuilt.end(); ++next) {
        addRebuilt(*next);
    }
    return books;
}

std::map<int, ScriptScan> BookStore::NewestScansOf(int bookId) const {
    const std::string sql =
        "SELECT id, " + NewestScanOf("chapters.id") + " FROM " + std::string(CHAPTERS) + " WHERE owner = ?";
    std::map<int, ScriptScan> scans;
    for (const Database::Row& row : _database.Run(sql.c_str(), {bookId})) {
        if (!row.at(1).empty()) {
            scans.emplace(std::stoi(row.at(0)), ParseStored(row.at(1)).get<ScriptScan>());
        }
    }
    return scans;
}

ScriptScan BookStore::NewestScan(int chapterId) const {
    // Both tables are asked of the one chapter, bound once.
    const std::string scan = _database.Value(("SELECT " + NewestScanOf("?1")).c_str(), {chapterId}).value_or("");
    return scan.empty() ? ScriptScan() : ParseStored(scan).get<ScriptScan>();
}

/// The scripts are read one by one, so that no more of them is read than is answered.
std::vector<ScriptVersion> BookStore::Newest(const RecordTable& table, int chapterId, std::size_t limit,
                                             std::size_t scriptBytes) {
    std::vector<ScriptVersion> versions = table.NewestHeadsOwnedByAs<ScriptVersion>(chapterId, limit);
    std::size_t read = 0;
    for (std::size_t i = 0; i < versions.size(); ++i) {
        versions[i].Script = table.BodyOf(versions[i].Id).value_or("");
        read += versions[i].Script.size();
        // With scriptBytes 100 and scripts of 60, 30 and 20 bytes, read goes 60, 90, 110, and at i
        // = 2 the list is cut to the first two. The test of i keeps the newest version even when
        // it alone is over the limit.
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

// Overwrites the caller's Id, Index, Published and Scan, and returns the version with the values
// stored.
ScriptVersion BookStore::Add(RecordTable& table, ScriptVersion version) {
    const std::optional<ScriptVersion> newest = LatestHead(table, version.ChapterId);
    version.Id = table.NextId(1);
    // Counts within one chapter and one table, so snapshots and revisions are numbered apart:
    // after 4 comes 5, and the first is 1.
    version.Index = newest ? newest->Index + 1 : 1;
    version.Published = false;
    version.Scan = ScanScript(version.Script);
    table.Put(version.Id, version.ChapterId, version);
    return version;
}

} // namespace Taleon::Standin
