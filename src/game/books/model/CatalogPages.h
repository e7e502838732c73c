#pragma once

#include "platform/base/Members.h"

namespace Taleon {

enum class HomeBannerType { LAST_READED_BOOK, BOOK, OFFER };
enum class TopRatingBookType { RATING, VIEWS };
enum class BookCatalogType { BLOCK, LIST };

/// A book's place on a catalog page. Descriptors are values: a copy is a deep clone.
struct BookDescriptor {
    int Id = 0;

    static constexpr auto FIELDS = Fields(FIELD(Id));
};

/// A titled row of books on the home page.
struct BookBlockDescriptor {
    QString Name;
    /// Hides the see-all button.
    bool HideLink = false;
    std::vector<BookDescriptor> Books;

    static constexpr auto FIELDS = Fields(FIELD(Name), FIELD(HideLink), FIELD(Books));
};

/// One tab of the library.
struct LibraryGenreDescriptor {
    QString Name;
    std::vector<BookDescriptor> Books;

    static constexpr auto FIELDS = Fields(FIELD(Name), FIELD(Books));
};

/// A block or a genre.
template <class T>
concept IBooks = std::same_as<decltype(T::Books), std::vector<BookDescriptor>>;

/// A slide of the home page's carousel.
struct MainBannerDescriptor {
    /// A book's id in decimal, or the identifier of an offer.
    QString Id;
    HomeBannerType Type = HomeBannerType::LAST_READED_BOOK;

    static constexpr auto FIELDS = Fields(FIELD(Id), FIELD(Type));

    bool IsBook() const { return Type == HomeBannerType::LAST_READED_BOOK || Type == HomeBannerType::BOOK; }
};

/// An entry of one of the month's top lists.
struct TopRatingBook {
    int BookId = 0;
    TopRatingBookType RatingType = TopRatingBookType::RATING;
    QString Name;
    QStringList Tags;
    /// The rating, or the number of views.
    float RatingValue = 0;

    static constexpr auto FIELDS =
        Fields(FIELD(BookId), FIELD(RatingType), FIELD(Name), FIELD(Tags), FIELD(RatingValue));
};

struct HomePage {
    std::vector<MainBannerDescriptor> Banners;
    std::vector<BookBlockDescriptor> BookBlocks;

    static constexpr auto FIELDS = Fields(FIELD(Banners), FIELD(BookBlocks));

    /// Takes a book off the page, and with it every block that is empty afterwards.
    void RemoveBook(int bookId);
};

struct LibraryPage {
    std::vector<LibraryGenreDescriptor> Genres;

    static constexpr auto FIELDS = Fields(FIELD(Genres));

    /// Takes a book off the page, and with it every genre that is empty afterwards.
    void RemoveBook(int bookId);
};

struct TopMonthBooks {
    std::vector<TopRatingBook> TopBookRatingList;
    std::vector<TopRatingBook> TopBookViewList;

    static constexpr auto FIELDS = Fields(FIELD(TopBookRatingList), FIELD(TopBookViewList));

    void RemoveBook(int bookId);
};

} // namespace Taleon
