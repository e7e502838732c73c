/*
 * Brings together the promo codes and book offers of the rules with those that the editor stores.
 * An editor's code hides a rule's code of the same text, while offers from both sides stand side
 * by side. The editor's offer times are wall-clock readings, so they are shifted to real moments
 * for the game but left as written for the editor.
 */
#include "game/LiveOps.h"

#include "base/Text.h"

#include <ctime>

namespace Taleon::Standin {
namespace {

/// A code of the rules as the editor lists it: anyone may redeem it, once each.
StoredPromoCode FromRule(const Call& call, const std::string& code, const PromoRule& rule) {
    StoredPromoCode promo;
    promo.Promo = code;
    promo.PromoType = static_cast<int>(rule.Type);
    promo.FinishDate = rule.EndDate;
    if (rule.Type == PromoType::DAILYPASS) {
        // A rule that names no book gives its pass for the start book, or for book 0 when there is
        // none.
        const Book* start = FindBy(call.Books(), &Book::StartBook, true);
        const int bookId = rule.BookId != 0 ? rule.BookId : (start ? start->Id : 0);
        promo.AwardInfo = ToText({{"bookId", bookId}, {"shelfLife", call.Rules().DailyPassSec}});
    } else if (rule.Type == PromoType::CHOICEPASS) {
        promo.AwardInfo =
            ToText({{"id", 0}, {"playerId", 0}, {"type", rule.BookId != 0 ? 1 : 0}, {"bookId", rule.BookId}});
    } else {
        promo.Diamonds = rule.Diamonds;
        promo.Keys = rule.Keys;
        promo.Coins = rule.Coins;
        promo.VipDays = rule.VipDays;
    }
    return promo;
}

// Answers 0 before the start, 1 while running and 2 from the end on. The moment must be in the
// same reading as the offer's times.
int StatusAt(Seconds now, const BookOffer& offer) {
    if (now < offer.StartDate) {
        return 0;
    }
    return now < offer.EndDate ? 1 : 2;
}

} // namespace

std::optional<StoredPromoCode> PromoTable::Find(const std::string& code) const {
    const std::string wanted = Lower(code);
    for (StoredPromoCode& record : Items.AllAs<StoredPromoCode>()) {
        if (Lower(record.Promo) == wanted) {
            return std::move(record);
        }
    }
    return std::nullopt;
}

Seconds WallClockAsUtc(Seconds moment) {
    const auto time = static_cast<std::time_t>(moment);
    std::tm local{};
    localtime_r(&time, &local);
    // On a machine at UTC+2, moment 0 reads as 02:00 local time, which gives 7200.
    return static_cast<Seconds>(timegm(&local));
}

std::vector<StoredPromoCode> AllPromoCodes(const Call& call) {
    std::vector<StoredPromoCode> codes = PromoTable(call.Db).Items.AllAs<StoredPromoCode>();
    for (const auto& [code, rule] : call.Rules().PromoCodes) {
        // Case is ignored here as in FindPromoCode, so a code cannot be listed from both sources.
        const bool written =
            std::ranges::any_of(codes, [&](const StoredPromoCode& promo) { return Lower(promo.Promo) == Lower(code); });
        if (!written) {
            codes.push_back(FromRule(call, code, rule));
        }
    }
    return codes;
}

std::optional<StoredPromoCode> FindPromoCode(const Call& call, const std::string& typed) {
    const std::string wanted = Lower(Trimmed(typed));
    for (StoredPromoCode& promo : AllPromoCodes(call)) {
        if (Lower(promo.Promo) == wanted) {
            return std::move(promo);
        }
    }
    return std::nullopt;
}

std::vector<BookOffer> AllBookOffers(const Call& call) {
    std::vector<BookOffer> offers = call.Rules().BookOffers;
    // The offset is the one in force now. At UTC+2 it is 7200, so an offer written as starting at
    // 10:00 starts at 08:00 UTC.
    const Seconds offset = WallClockAsUtc(call.Now) - call.Now;
    for (BookOffer offer : BookOfferTable(call.Db).Items.AllAs<BookOffer>()) {
        offer.StartDate -= offset;
        offer.EndDate -= offset;
        offers.push_back(std::move(offer));
    }
    return offers;
}

/// The editor's offers as it wrote them, with the status that the server sees now.
std::vector<BookOffer> EditorBookOffers(const Call& call) {
    // Now is shifted to the editor's reading instead of the offers to real moments, so the times
    // go back unchanged.
    const Seconds now = WallClockAsUtc(call.Now);
    std::vector<BookOffer> offers = BookOfferTable(call.Db).Items.AllAs<BookOffer>();
    for (BookOffer& offer : offers) {
        offer.Status = StatusAt(now, offer);
    }
    return offers;
}

} // namespace Taleon::Standin
