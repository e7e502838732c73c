#include "game/books/model/BookOffer.h"

#include "platform/base/Numbers.h"

namespace Taleon {

bool BookOffer::HasBook(int bookId) const {
    return Books.empty() || std::ranges::count(Books, bookId) > 0;
}

int BookOffer::DiscountedPrice(int price) const {
    const float factor = (MAX_PERCENT_OFFER - float(Percent)) / MAX_PERCENT_OFFER;
    // Seven digits drop the float's error, which would otherwise round 54.0000038 up to 55.
    return Numbers::TruncateToInt(std::ceil(Decimal::FromFloat(factor * float(price)).ToDouble()));
}

} // namespace Taleon
