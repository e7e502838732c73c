/*
 * Copies the content's books into the store, skipping a book whose hash equals the one noted when
 * it was last seeded. Any other book is removed and written anew, chapter by chapter with its
 * script histories. The casts follow once all books are in.
 */
#include "store/Seed.h"

#include "base/Database.h"
#include "game/CharacterTable.h"

namespace Taleon::Standin {
namespace {

constexpr const char* SEED_AUTHOR = "Taleon";

// The value of std::hash may differ between standard libraries, and a different value makes the
// book seed again.
std::string Fingerprint(const Book& book) {
    return std::to_string(std::hash<std::string>{}(ToText(Json(book))));
}

void SeedChapter(BookStore& store, const Book& book, Chapter chapter, Seconds now) {
    chapter.BookId = book.Id;
    chapter.Serie = chapter.Serie != 0 ? chapter.Serie : chapter.Index;
    store.PutChapter(chapter);
    for (ScriptVersion version : chapter.Versions) {
        version.ChapterId = chapter.Id;
        const bool published = version.Published;
        store.AddSnapshot(version);
        if (published) {
            store.AddRevision(version);
        }
    }
    // Added after the older versions, so that the chapter's own text is the newest in both
    // histories.
    if (!chapter.Text.empty()) {
        const ScriptVersion current{
            .ChapterId = chapter.Id, .Author = SEED_AUTHOR, .SaveTime = now, .Script = chapter.Text};
        store.AddSnapshot(current);
        store.AddRevision(current);
    }
}

} // namespace

void SeedStore(BookStore& store, Database& database, const Content& content, Seconds now) {
    for (const Book& book : content.Books()) {
        const std::string fingerprint = Fingerprint(book);
        if (database.Value("SELECT hash FROM book_seeds WHERE book = ?", {book.Id}) == fingerprint) {
            continue;
        }
        store.RemoveBook(book.Id);
        store.PutBook(book);
        for (const Chapter& chapter : book.Chapters) {
            SeedChapter(store, book, chapter, now);
        }
        // Noted last: if a write above throws, the old hash stays and the next start seeds the
        // book again.
        database.Run("REPLACE INTO book_seeds VALUES (?, ?)", {book.Id, fingerprint});
    }
    // Every cast at once, so that a linked copy finds its source whichever book is asked for first.
    CharacterTable casts(database, content);
    for (const Book& book : content.Books()) {
        casts.Current(book.Id);
    }
}

} // namespace Taleon::Standin
