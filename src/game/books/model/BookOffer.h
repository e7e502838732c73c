#pragma once

#include "platform/base/Enums.h"
#include "platform/base/Members.h"

namespace Taleon {

enum class BookOfferStatus { NOT_ACTIVE, ACTIVE, EXPIRED };
ENUM_TABLE(BookOfferStatus, NOT_ACTIVE, ACTIVE, EXPIRED)

enum class BookOfferType { DIAMONDS, KEYS };
ENUM_TABLE(BookOfferType, DIAMONDS, KEYS)

/// Which diamond purchases an offer covers.
enum class BookOfferChoiceType { ALL, CHOICE, INVENTORY };
ENUM_TABLE(BookOfferChoiceType, ALL, CHOICE, INVENTORY)

/// A discount on the diamond or key prices of some books.
struct BookOffer {
    static constexpr float MAX_PERCENT_OFFER = 100;

    int Id = 0;
    int StartDate = 0;
    int EndDate = 0;
    BookOfferStatus Status = BookOfferStatus::NOT_ACTIVE;
    BookOfferType OfferType = BookOfferType::DIAMONDS;
    BookOfferChoiceType ChoiceType = BookOfferChoiceType::ALL;
    int Percent = 0;
    bool ShowAsBlock = false;
    QString BlockName;
    /// Empty for every book.
    std::vector<int> Books;

    bool HasBook(int bookId) const;
    /// A diamond price under this offer, rounded up.
    int DiscountedPrice(int price) const;
    /// The only way in which a keys offer changes what the client shows and checks.
    bool IsFree() const { return float(Percent) >= MAX_PERCENT_OFFER; }

    static constexpr auto FIELDS =
        Fields(FIELD(Id), FIELD(StartDate), FIELD(EndDate), FIELD(Status), FIELD(OfferType), FIELD(ChoiceType),
               FIELD(Percent), FIELD(ShowAsBlock), FIELD(BlockName), FIELD(Books));
};

} // namespace Taleon
