/*
 * Builds the home page, the library and the monthly charts from the books and the fixed rules. The
 * handlers first gather book ids, pass them through the on-show test, and then turn them into JSON
 * with names in the language of the request's "lang" parameter. The rules may name books that are
 * not on show; those drop out quietly and cause no error.
 */
#include "api/Routes.h"
#include "game/Wording.h"

namespace Taleon::Standin {
namespace {

enum class BannerType { LAST_READED_BOOK, BOOK };
enum class ChartType { RATING, VIEWS };

/// Shelves, charts and the library show only books whose page a reader can open: released, with a chapter to read or
/// to announce. The editor's seed has released books that have no chapter yet.
bool IsOnShow(const Book& book) {
    return book.IsReleased() && !book.Chapters.empty();
}

// Null covers both an unknown id and a book that is not on show, so callers need one check for
// either.
const Book* FindReleased(const Call& call, int id) {
    const Book* book = FindBy(call.Books(), &Book::Id, id);
    return book && IsOnShow(*book) ? book : nullptr;
}

// Takes its own copy of the ids, since erasing must not touch the lists in the rules; the order
// given there is kept.
std::vector<int> ReleasedAmong(const Call& call, std::vector<int> ids) {
    std::erase_if(ids, [&](int id) { return !FindReleased(call, id); });
    return ids;
}

/// An empty genre stands for all of them.
std::vector<int> ReleasedOfGenre(const Call& call, const std::string& genre) {
    std::vector<int> ids;
    for (const Book& book : call.Books()) {
        if (IsOnShow(book) && (genre.empty() || book.Genre == genre)) {
            ids.push_back(book.Id);
        }
    }
    return ids;
}

// A genre without an entry in the rules shows its raw key.
Json GenreName(const Call& call, const std::string& genre) {
    const auto name = call.Rules().GenreNames.find(genre);
    return name != call.Rules().GenreNames.end() ? InLanguage(name->second, call.Params.Int("lang")) : Json(genre);
}

Json Banner(int bookId, BannerType type) {
    return {{"id", std::to_string(bookId)}, {"type", type}};
}

Json HomePage(Call& call) {
    const int lang = call.Params.Int("lang");
    Json banners = Json::array({Banner(0, BannerType::LAST_READED_BOOK)});
    for (const int id : ReleasedAmong(call, call.Rules().Banners)) {
        banners.push_back(Banner(id, BannerType::BOOK));
    }
    Json blocks = Json::array();
    for (const BlockRule& block : call.Rules().Blocks) {
        // A list of books wins over the genre even when none of its books is on show: the block
        // then has no ids and is left out, without falling back to the genre.
        const std::vector<int> ids =
            block.Books.empty() ? ReleasedOfGenre(call, block.Genre) : ReleasedAmong(call, block.Books);
        const Json name = block.Name.is_null() ? GenreName(call, block.Genre) : InLanguage(block.Name, lang);
        if (!ids.empty()) {
            blocks.push_back({{"name", name}, {"hideLink", block.HideLink}, {"books", BookList(ids)}});
        }
    }
    return {{"banners", banners}, {"bookBlocks", blocks}};
}

/// All books first, then the genres in the order of their first books.
Json LibraryPage(Call& call) {
    std::vector<std::string> names = {""};
    for (const Book& book : call.Books()) {
        // Books of genres A, B, A add A and B once each. A book without a genre adds no second
        // entry, as the empty name is there from the start.
        if (IsOnShow(book) && std::ranges::count(names, book.Genre) == 0) {
            names.push_back(book.Genre);
        }
    }
    Json genres = Json::array();
    for (const std::string& name : names) {
        genres.push_back({{"name", GenreName(call, name)}, {"books", BookList(ReleasedOfGenre(call, name))}});
    }
    return {{"genres", genres}};
}

Json Chart(const Call& call, ChartType type, double ChartEntry::* value) {
    const int lang = call.Params.Int("lang");
    std::vector<ChartEntry> entries = call.Rules().Charts;
    // Highest first, with ties in the order of the rules: values 4.5, 4.8, 4.5 come out as the
    // second, first and third entry.
    std::ranges::stable_sort(entries, std::greater(), value);
    Json chart = Json::array();
    for (const ChartEntry& entry : entries) {
        if (const Book* book = FindReleased(call, entry.BookId)) {
            chart.push_back({{"bookId", book->Id},
                             {"ratingType", type},
                             {"name", InLanguage(book->Title, lang)},
                             {"tags", TagsInLanguage(*book, lang)},
                             {"ratingValue", entry.*value}});
        }
    }
    return chart;
}

Json TopMonth(Call& call) {
    return {{"topBookRatingList", Chart(call, ChartType::RATING, &ChartEntry::Rating)},
            {"topBookViewList", Chart(call, ChartType::VIEWS, &ChartEntry::Views)}};
}

/// The charts are fixed, so there is no period to switch.
Json SwitchRating(Call&) {
    return true;
}

} // namespace

Routes BookCatalogRoutes() {
    return {
        {"bookCatalog/getHomePage", {HomePage}},
        {"bookCatalog/getLibraryPage", {LibraryPage}},
        {"bookCatalog/getTopMonth", {TopMonth}},
        {"bookCatalog/adminSwitchRating", {SwitchRating, Access::ADMIN}},
    };
}

} // namespace Taleon::Standin
