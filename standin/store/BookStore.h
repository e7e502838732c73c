#pragma once

#include "content/Book.h"
#include "store/RecordTable.h"

#include <map>
#include <set>

namespace Taleon::Standin {

/// What a write changed of the game's books: a book and one chapter's scripts, or the book and its chapters (chapter
/// 0). A reader that has the books as they were before patches those alone.
using BookChanges = std::set<std::pair<int, int>>;

/// The books, chapters and scripts that the game reads and the editor writes, seeded from the content. A table per
/// record; books own chapters, chapters own script versions. Casts are kept by `CharacterTable`.
class BookStore {
public:
    /// Ids below these belong to the content; the editor's new records get higher ones.
    static constexpr int FIRST_CREATED_BOOK_ID = 1000;
    static constexpr int FIRST_CREATED_ID = 100000;

    explicit BookStore(Database& database);

    static void CreateTables(Database& database);

    /// Book records without chapters and characters (owner 0).
    RecordTable Books;
    /// Chapter records without scripts and versions, owned by their book.
    RecordTable Chapters;
    /// Saved scripts, `ScriptVersion` records owned by their chapter.
    RecordTable Snapshots;
    /// Published scripts, as above. The newest one is what readers get.
    RecordTable Revisions;

    std::optional<Book> FindBook(int id) const;
    /// In the order of their ids, without chapters.
    std::vector<Book> AllBooks() const;
    /// Keeps the book's own fields; its chapters and characters are not written.
    void PutBook(const Book& book);
    /// With its chapters and their versions.
    void RemoveBook(int id);

    std::optional<Chapter> FindChapter(int id) const;
    /// In the order of their index, without scripts.
    std::vector<Chapter> ChaptersOf(int bookId) const;
    void PutChapter(const Chapter& chapter);
    /// With its versions.
    void RemoveChapter(int id);

    /// Newest first, at most `limit`, and as many as their scripts come to at most `scriptBytes` in all (at least one).
    std::vector<ScriptVersion> SnapshotsOf(int chapterId, std::size_t limit, std::size_t scriptBytes = SIZE_MAX) const;
    std::vector<ScriptVersion> RevisionsOf(int chapterId, std::size_t limit, std::size_t scriptBytes = SIZE_MAX) const;
    /// The newest snapshot or revision without its script, which is not read.
    std::optional<ScriptVersion> LatestSnapshotHead(int chapterId) const;
    std::optional<ScriptVersion> LatestRevisionHead(int chapterId) const;
    /// The script of the newest revision, empty when there is none.
    std::string PublishedScript(int chapterId) const;
    /// The script of the newest snapshot, or the published one when there is none.
    std::string SavedScript(int chapterId) const;
    /// Gives the version its id and the next index of its chapter's history.
    ScriptVersion AddSnapshot(ScriptVersion version);
    ScriptVersion AddRevision(ScriptVersion version);

    /// The books as the game reads them: chapters with what the scan of their published script (or, when none is, of
    /// their newest saved one) finds, no scripts and no characters.
    std::vector<Book> GameBooks() const;
    /// The same, from the books as they were before the given changes.
    std::vector<Book> GameBooksAfter(const std::vector<Book>& before, const BookChanges& changes) const;
    /// What this store's writes have changed, for the readers' lists.
    const BookChanges& Changes() const { return _changes; }

private:
    /// Its chapters added, as GameBooks reads them.
    void AddGameChapters(Book& book) const;
    void Changed(int bookId, int chapterId) { _changes.emplace(bookId, chapterId); }
    /// Where the chapter's scripts changed, its book's too.
    void ScriptsChanged(int chapterId);
    /// The scan of each chapter of the book that has a version, by the chapter's id, read in one statement.
    std::map<int, ScriptScan> NewestScansOf(int bookId) const;
    ScriptScan NewestScan(int chapterId) const;
    static std::vector<ScriptVersion> Newest(const RecordTable& table, int chapterId, std::size_t limit,
                                             std::size_t scriptBytes);
    static std::optional<ScriptVersion> LatestHead(const RecordTable& table, int chapterId);
    static std::string LatestScript(const RecordTable& table, int chapterId);
    static ScriptVersion Add(RecordTable& table, ScriptVersion version);

    Database& _database;
    BookChanges _changes;
};

} // namespace Taleon::Standin
