/*
 * Keeps one rating row for each book and language, in a table that is created on demand and filled
 * from the charts while it is empty. The handlers reach the table through Ratings, so creation and
 * seeding come before their own reads and writes. Clear shifts the current figures of all rows
 * into the previous ones, and UpdatePrevious overwrites the previous figures of a single row.
 */
#include "editor/EditorRoutes.h"
#include "game/Wording.h"
#include "store/RecordTable.h"

#include <cmath>

namespace Taleon::Standin {
namespace {

constexpr const char* TABLE = "book_ratings";
// Divides a whole-number sum into an average: a ratingSum of 437 is stored as 4.37.
constexpr int RATING_MEMBERS_COUNT = 100;
constexpr double TOP_RATING = 5;

/// A book's rating in one language, with the figures of the last period and of this one.
struct BookRating {
    int Id = 0;
    int BookId = 0;
    std::string BookName;
    int Lang = 0;
    double PreviousRating = 0;
    int PreviousViews = 0;
    double CurrentRating = 0;
    int CurrentViews = 0;

    STANDIN_RECORD(Id, BookId, BookName, Lang, PreviousRating, PreviousViews, CurrentRating, CurrentViews)
};

/// The charts' books, read in Russian and in English, the English readers a little less fond of each.
void SeedRatings(const Call& call, RecordTable& table) {
    int id = 0;
    for (const ChartEntry& entry : call.Rules().Charts) {
        // A chart entry whose book is not in the catalog is skipped and uses up no row id.
        const Book* book = FindBy(call.Books(), &Book::Id, entry.BookId);
        if (!book) {
            continue;
        }
        for (const int lang : {0, 1}) {
            // With a chart rating of 4.8 and book id 7, 7 % 3 takes off 0.05: language 0 gets 4.75
            // and language 1 gets 4.40. Views of 1001 become 1001 and 500.
            const double rating = std::max(0.0, entry.Rating - 0.35 * lang - 0.05 * (entry.BookId % 3));
            const int views = static_cast<int>(entry.Views) / (lang + 1);
            const Json name = InLanguage(book->Title, lang);
            const BookRating row{.Id = ++id,
                                 .BookId = book->Id,
                                 .BookName = name.is_string() ? name.get<std::string>() : std::string(),
                                 .Lang = lang,
                                 .PreviousRating = std::max(0.0, rating - 0.1),
                                 .PreviousViews = views / 2,
                                 .CurrentRating = rating,
                                 .CurrentViews = views};
            // The book id goes in as the row's owner, which is how UpdatePrevious finds a book's
            // rows again.
            table.Put(row.Id, row.BookId, row);
        }
    }
}

RecordTable Ratings(EditorCall& call) {
    RecordTable::Create(call.Base.Db, TABLE);
    RecordTable table(call.Base.Db, TABLE);
    // Only a table without rows is seeded. Clear keeps its rows and zeroes figures in them, so a
    // cleared table is not filled anew.
    if (table.All().empty()) {
        SeedRatings(call.Base, table);
    }
    return table;
}

Json GetRatings(EditorCall& call) {
    return Ratings(call).All();
}

/// A new period: this period's figures become the previous ones, and counting starts again.
Json Clear(EditorCall& call) {
    RecordTable table = Ratings(call);
    for (BookRating row : table.AllAs<BookRating>()) {
        // The current figures must be copied before they are zeroed. The loop works on copies, so
        // nothing changes in the table until Put.
        row.PreviousRating = row.CurrentRating;
        row.PreviousViews = row.CurrentViews;
        row.CurrentRating = 0;
        row.CurrentViews = 0;
        table.Put(row.Id, row.BookId, row);
    }
    return nullptr;
}

Json UpdatePrevious(EditorCall& call) {
    const Form& params = call.Params();
    const int bookId = params.Int("bookId");
    const int lang = params.Int("lang");
    // The highest sum is 5 * 100 = 500, which keeps the average at 5 or below.
    const int ratingSum = params.IntBetween("ratingSum", 0, static_cast<int>(TOP_RATING) * RATING_MEMBERS_COUNT);
    const int views = params.IntBetween("views", 0, std::numeric_limits<int>::max());
    RecordTable table = Ratings(call);
    std::vector<BookRating> rows = table.OwnedByAs<BookRating>(bookId);
    // The reference points into rows, which must stay alive and unchanged until the row is stored
    // and returned. A book without a row in this language ends the call.
    BookRating& row = Require(FindBy(rows, &BookRating::Lang, lang), "rating");
    row.PreviousRating = static_cast<double>(ratingSum) / RATING_MEMBERS_COUNT;
    row.PreviousViews = views;
    table.Put(row.Id, row.BookId, row);
    return row;
}

EditorRoutes BookRatingRoutes() {
    return {
        {"bookRating/getRatings", {&GetRatings, Permission::ADMIN_TOOLS}},
        {"bookRating/clear", {&Clear, Permission::ADMIN_TOOLS}},
        {"bookRating/updatePrevious", {&UpdatePrevious, Permission::ADMIN_TOOLS}},
    };
}

} // namespace

EDITOR_ROUTES(BookRatingRoutes);

} // namespace Taleon::Standin
