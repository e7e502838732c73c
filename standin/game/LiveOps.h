#pragma once

#include "game/Call.h"
#include "store/RecordTable.h"

// The promo codes and book offers that the game reads: the rules' own and those that the editor writes.
namespace Taleon::Standin {

/// A promo code as the editor and the game's redeeming read it.
struct PromoCode {
    std::string Promo;
    /// How many players may redeem the code; 0 or less sets no limit.
    int Limit = 0;
    /// A `PromoType` value.
    int PromoType = 0;
    int Diamonds = 0;
    int Keys = 0;
    int Coins = 0;
    int VipDays = 0;
    /// The pass as JSON text; empty for currency.
    std::string AwardInfo;
    Seconds StartDate = 0;
    Seconds FinishDate = INT32_MAX;

    STANDIN_RECORD(Promo, Limit, PromoType, Diamonds, Keys, Coins, VipDays, AwardInfo, StartDate, FinishDate)
};

/// A code of the editor's table, with the number of players who redeemed it.
struct StoredPromoCode : PromoCode {
    int Id = 0;
    int Used = 0;

    STANDIN_DERIVED_RECORD(PromoCode, Id, Used)
};

class PromoTable {
public:
    static constexpr const char* NAME = "promo_codes";
    static constexpr int FIRST_ID = 1;

    explicit PromoTable(Database& database) : Items(database, NAME) {}
    static void Create(Database& database) { RecordTable::Create(database, NAME); }

    /// The editor's code with this text, compared without case.
    std::optional<StoredPromoCode> Find(const std::string& code) const;
    /// Keeps the code under its id.
    void Put(const StoredPromoCode& code) { Items.Put(code.Id, 0, code); }

    RecordTable Items;
};

class BookOfferTable {
public:
    static constexpr const char* NAME = "book_offers";
    static constexpr int FIRST_ID = 1000;

    explicit BookOfferTable(Database& database) : Items(database, NAME) {}
    static void Create(Database& database) { RecordTable::Create(database, NAME); }

    RecordTable Items;
};

/// The editor writes offer times as the wall clock of its machine read as UTC; this is the same reading of a moment.
Seconds WallClockAsUtc(Seconds moment);

/// Every code: the editor's, then those of the rules that the editor has not written anew.
std::vector<StoredPromoCode> AllPromoCodes(const Call& call);

/// The code whose text matches, compared without case and surrounding blanks.
std::optional<StoredPromoCode> FindPromoCode(const Call& call, const std::string& typed);

/// The rules' offers, then the editor's with their times as moments.
std::vector<BookOffer> AllBookOffers(const Call& call);

/// The editor's offers with their times as it wrote them and the status that the server sees now.
std::vector<BookOffer> EditorBookOffers(const Call& call);

} // namespace Taleon::Standin
