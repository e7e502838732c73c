/*
 * Checks how the book services order and look up chapters, which books they ask the server for,
 * and how catalogue pages are filled and cleared, without going through any screen. An answer that
 * differs from the usual one is set before the services start, because the book list is read then.
 */
#include "game/books/service/BookService.h"
#include "core/settings/SettingsData.h"
#include "game/GameServicesTest.h"
#include "game/app/admin/AdminService.h"
#include "game/books/service/BookCatalogService.h"
#include "platform/json/Json.h"

namespace Taleon {

namespace {

using Books = GameServicesTest;

TEST_F(Books, ChaptersGoByIndexAndTheFirstListedWinsATie) {
    // Book 1 comes twice and counts once, and the empty entry is dropped, which leaves two books.
    Server().Answer("books/released",
                    StandIn::Json::parse(R"([{"book":{"id":1,"title":"replaced"}}, {}, {"book":{"id":2}},
        {"book":{"id":1},"chapters":[{"id":4,"index":4},{"id":1,"index":1},{"id":2,"index":2},{"id":3,"index":2}]}])"));
    StartServices();
    const auto books = Get<BookService>();
    ASSERT_EQ(books->GetBooks().size(), 2U);
    EXPECT_EQ(books->GetBooks()[0]->Id, 1);

    EXPECT_EQ(books->GetFirstChapter(1)->Id, 1);
    // Chapters 2 and 3 share index 2, and chapter 2 wins as it is listed first. No chapter has
    // index 3, so the next after index 2 is chapter 4.
    EXPECT_EQ(books->GetNextChapter(1, 1)->Id, 2);
    EXPECT_EQ(books->GetNextChapter(1, 2)->Id, 4);
    EXPECT_EQ(books->GetPrevChapter(1, 4)->Id, 2);
    EXPECT_FALSE(books->GetPrevChapter(1, 1) || books->GetNextChapter(1, 4) || books->GetFirstChapter(2));
    // A known book without chapters counts as being at its end, an unknown book does not.
    EXPECT_TRUE(books->IsChapterIndexLast(1, 4) && books->IsChapterIndexLast(2, 1));
    EXPECT_FALSE(books->IsChapterIndexLast(1, 3) || books->IsChapterIndexLast(99, 1));
}

TEST_F(Books, KnowWhichChaptersNeedANewerEngineAndWhatAFirstStartDownloads) {
    StartServices();
    const auto books = Get<BookService>();
    EXPECT_FALSE(books->IsEngineExpired(1, 101));
    EXPECT_TRUE(books->IsEngineExpired(9, 901));
    // A chapter that the book does not have is not reported as needing a newer engine.
    EXPECT_FALSE(books->IsEngineExpired(9, 999));
    EXPECT_EQ(books->GetStartBooksBundles().join(' '),
              "lighthouseextraen lighthousetitleen lighthouselang auroraextraen auroratitleen auroralang");
}

TEST_F(Books, AMissingPictureIsNullAndNoFailure) {
    Server().Answer("books/released",
                    StandIn::Json::parse(R"([{"book":{"id":1}},{"book":{"id":2,"coverPrefix":"Nowhere"}}])"));
    StartServices();
    // Three ways to have no picture: no prefix, a prefix without a file, and no such book.
    for (const int bookId : {1, 2, 3}) {
        EXPECT_FALSE(Await(Get<BookService>()->LoadSmallCover(bookId)));
        EXPECT_FALSE(Await(Get<BookService>()->LoadEndEpisodeCover(bookId)));
    }
}

TEST_F(Books, DraftModeAsksForAllBooks) {
    AdminService::SetDraftEnabled(true);
    StartServices("admin");
    EXPECT_EQ(Server().Paths("books/*").join(' '), "books/all books/startBooks books/oldBooks");
}

TEST_F(Books, CatalogPagesComeInTheReadersLanguageWithoutOldBooks) {
    StartServices();
    SettingsData::SetLang("RU");
    const auto catalog = Get<BookCatalogService>();
    const auto everything = [&] {
        return JsonRules::ToText(catalog->HomePage()) + JsonRules::ToText(catalog->LibraryPage()) +
               JsonRules::ToText(catalog->TopMonthBooks());
    };
    // Matches the id 2 with or without quotes; the word boundary keeps 20 from matching.
    const QRegularExpression secondBook(R"re("(id|bookId)":"?2\b)re");
    Await(catalog->Init());
    EXPECT_EQ(SentTo("bookCatalog/getHomePage"), "lang=0");
    EXPECT_TRUE(everything().contains(secondBook));
    const QString genre = catalog->LibraryPage()->Genres.at(0).Name;
    EXPECT_EQ(catalog->FindGenreName(genre.toUpper()), genre);

    Get<BookService>()->SetOldBooks({Get<BookService>()->GetBook(2)});
    // The filter works while the pages are loaded, so they are fetched again after the old books
    // change.
    Await(catalog->Init());
    EXPECT_FALSE(everything().contains(secondBook));

    catalog->Clear();
    EXPECT_FALSE(catalog->HomePage() || catalog->HasSameGenre(genre));
    // Clearing drops the home page and the genres but keeps the month's top books.
    EXPECT_TRUE(catalog->TopMonthBooks());
}

} // namespace

} // namespace Taleon
