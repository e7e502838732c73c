#include "store/BookStore.h"

#include "base/Database.h"

#include <mutex>

namespace Taleon::Standin {
namespace {

constexpr const char* BOOKS = "books";
constexpr const char* CHAPTERS = "chapters";
constexpr const char* SNAPSHOTS = "snapshots";
constexpr const char* REVISIONS = "revisions";

constexpr const char* SEEDS = "CREATE TABLE IF NOT EXISTS book_seeds (book INTEGER PRIMARY KEY, hash TEXT NOT NULL)";

/// Scanning every script on every request would cost more than the request; a script's scan never changes.
const ScriptScan& ScanOf(const std::string& script) {
    static std::mutex mutex;
    static std::map<std::size_t, ScriptScan> scans;
    const std::lock_guard lock(mutex);
    const std::size_t key = std::hash<std::string>{}(script);
    if (const auto known = scans.find(key); known != scans.end()) {
        return known->second;
    }
    return scans.emplace(key, ScanScript(script)).first->second;
}

} // namespace

BookStore::BookStore(Database& database)
    : Books(database, BOOKS),
      Chapters(database, CHAPTERS),
      Snapshots(database, SNAPSHOTS),
      Revisions(database, REVISIONS) {}

void BookStore::CreateTables(Database& database) {
    for (const char* name : {BOOKS, CHAPTERS, SNAPSHOTS, REVISIONS}) {
        RecordTable::Create(database, name);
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

std::vector<ScriptVersion> BookStore::SnapshotsOf(int chapterId, std::size_t limit) const {
    return Newest(Snapshots, chapterId, limit);
}

std::vector<ScriptVersion> BookStore::RevisionsOf(int chapterId, std::size_t limit) const {
    return Newest(Revisions, chapterId, limit);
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
        for (Chapter& chapter : book.Chapters) {
            const std::vector<ScriptVersion> published = RevisionsOf(chapter.Id, 1);
            const std::vector<ScriptVersion> saved = SnapshotsOf(chapter.Id, 1);
            chapter.Text = published.empty() ? "" : published.front().Script;
            chapter.DraftText = saved.empty() ? chapter.Text : saved.front().Script;
            chapter.Scan = ScanOf(chapter.Text.empty() ? chapter.DraftText : chapter.Text);
        }
    }
    return books;
}

std::vector<ScriptVersion> BookStore::Newest(const RecordTable& table, int chapterId, std::size_t limit) {
    return table.NewestOwnedByAs<ScriptVersion>(chapterId, limit);
}

ScriptVersion BookStore::Add(RecordTable& table, ScriptVersion version) {
    const std::vector<ScriptVersion> newest = Newest(table, version.ChapterId, 1);
    version.Id = table.NextId(1);
    version.Index = newest.empty() ? 1 : newest.front().Index + 1;
    version.Published = false;
    table.Put(version.Id, version.ChapterId, version);
    return version;
}

} // namespace Taleon::Standin
