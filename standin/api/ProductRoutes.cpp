/*
 * Sells story choices and wardrobe items, for diamonds or for a choice pass. Both diamond requests
 * run through one purchase function, which checks ownership, then the listing in the book's
 * scripts, then the price, then the balance, and changes the player only after all of them pass.
 * The pass route follows the same pattern with its own statuses. Each purchase answer carries the
 * products owned in that book, read after the change.
 */
#include "api/Routes.h"
#include "game/Economy.h"

namespace Taleon::Standin {
namespace {

enum class FailStatus { NONE, NOT_ENOUGH_DIAMONDS, HACKER, NO_PRODUCTS };
enum class PassStatus { FAILURE, SUCCESS, NO_PASS, USED };

constexpr std::int64_t WHOLE_PERCENT = 100;

std::vector<Product> OwnedIn(const Call& call, const Book& book) {
    // This is a copy, so the filtering below leaves the player's own list whole.
    std::vector<Product> owned = call.Me().Products;
    std::erase_if(owned, [&](const Product& product) { return product.BookId != book.Id; });
    return owned;
}

bool Owns(const Call& call, const Book& book, const std::string& name) {
    return std::ranges::count(OwnedIn(call, book), name, &Product::Name) > 0;
}

/// The whole book counts, because the wardrobe keeps the items of earlier chapters on sale.
std::vector<ScriptProduct> Listings(const Book& book, const std::string& name) {
    std::vector<ScriptProduct> listings;
    for (const Chapter& chapter : book.Chapters) {
        std::ranges::copy_if(chapter.Scan.Products, std::back_inserter(listings),
                             [&](const ScriptProduct& product) { return product.Name == name; });
    }
    return listings;
}

// Rounds up, so a discount below 100 percent never makes a positive price free: 25 diamonds at 30
// percent off give (25 * 70 + 99) / 100 = 18. The percent is clamped to 0 to 100, which keeps the
// result between 0 and the price, and no offer leaves the price as it is. The 64-bit share keeps
// the multiplication from overflowing an int.
int Discounted(int price, const BookOffer* offer) {
    const std::int64_t share = WHOLE_PERCENT - std::clamp<std::int64_t>(offer ? offer->Percent : 0, 0, WHOLE_PERCENT);
    return static_cast<int>((price * share + WHOLE_PERCENT - 1) / WHOLE_PERCENT);
}

/// The diamonds to charge, or nothing when the price that the client names is not one of the script's.
std::optional<int> PriceDue(const std::vector<ScriptProduct>& listings, int named, bool namedIsDiscounted,
                            const BookOffer* offer) {
    // One name may be listed at different prices in different chapters, so the listings are tried
    // in book order until one accounts for the named price.
    for (const ScriptProduct& listing : listings) {
        if (!listing.Price) {
            return namedIsDiscounted ? named : Discounted(named, offer);
        }
        // A client whose request for the offer failed names the full price.
        if (named == *listing.Price || (namedIsDiscounted && named == Discounted(*listing.Price, offer))) {
            // The charge is discounted whichever price was named: for a listing of 20 at 50
            // percent off, naming 20 costs 10, and so does naming 10 where discounted prices are
            // accepted.
            return Discounted(*listing.Price, offer);
        }
    }
    return std::nullopt;
}

Json Buy(Call& call, BookOfferChoiceType kind, bool priceIsDiscounted) {
    const Book& book = call.NamedBook();
    const std::string name = call.Params.Text("productId");
    const int price = call.Params.IntBetween("price", 0, INT32_MAX);
    const auto answer = [&](FailStatus status, int boughtDiamondsSpent = 0) -> Json {
        return {{"diamondCount", call.Me().DiamondCount},
                {"success", status == FailStatus::NONE},
                {"products", OwnedIn(call, book)},
                {"realDiamondsSpent", boughtDiamondsSpent},
                {"productFailStatus", status}};
    };

    // Comes before the price and balance checks, so a purchase sent again succeeds without a
    // second charge.
    if (Owns(call, book, name)) {
        return answer(FailStatus::NONE);
    }
    const std::vector<ScriptProduct> listings = Listings(book, name);
    if (listings.empty()) {
        return answer(FailStatus::NO_PRODUCTS);
    }
    const std::optional<BookOffer> offer = FindBookOffer(call, book.Id, BookOfferType::DIAMONDS, kind);
    const std::optional<int> due = PriceDue(listings, price, priceIsDiscounted, offer ? &*offer : nullptr);
    if (!due) {
        return answer(FailStatus::HACKER);
    }
    if (call.Me().DiamondCount < *due) {
        return answer(FailStatus::NOT_ENOUGH_DIAMONDS);
    }
    GrantProduct(call, book.Id, name);
    // SpendDiamonds runs before the body of the lambda, so the answer shows the balance after the
    // charge.
    return answer(FailStatus::NONE, SpendDiamonds(call, *due));
}

Json BuyChoice(Call& call) {
    // The last argument lets the client name the discounted price as well as the full one; BuyItem
    // passes false, so a priced listing must be named at its full price.
    return Buy(call, call.Params.Flag("inventory") ? BookOfferChoiceType::INVENTORY : BookOfferChoiceType::CHOICE,
               true);
}

Json BuyItem(Call& call) {
    return Buy(call, BookOfferChoiceType::INVENTORY, false);
}

PassStatus UsePass(Call& call, const Book& book, const std::string& name, int passId) {
    Player& me = call.Me();
    if (Owns(call, book, name)) {
        return PassStatus::SUCCESS;
    }
    const ChoicePass* pass = FindBy(me.ChoicePasses, &ChoicePass::Id, passId);
    if (!pass) {
        // Used ids are remembered so that a spent pass can be told from one the player never held.
        return me.UsedChoicePasses.contains(passId) ? PassStatus::USED : PassStatus::NO_PASS;
    }
    // A pass with book 0 fits any book. These checks come before the erase, so a refused request
    // leaves the pass with the player.
    if ((pass->BookId != 0 && pass->BookId != book.Id) || Listings(book, name).empty()) {
        return PassStatus::FAILURE;
    }
    // The pointer found above refers into this collection and must not be used after the erase,
    // hence the comparison by passId.
    std::erase_if(me.ChoicePasses, [&](const ChoicePass& held) { return held.Id == passId; });
    me.UsedChoicePasses.insert(passId);
    GrantProduct(call, book.Id, name);
    return PassStatus::SUCCESS;
}

Json BuyWithPass(Call& call) {
    const Book& book = call.NamedBook();
    const PassStatus status = UsePass(call, book, call.Params.Text("productId"), call.Params.Int("passId"));
    return {{"status", status}, {"products", OwnedIn(call, book)}, {"choicePasses", call.Me().ChoicePasses}};
}

Json All(Call& call) {
    return call.Me().Products;
}

} // namespace

Routes ProductRoutes() {
    return {
        {"products/all", {All}},
        {"products/buyChoiceV2", Changing(BuyChoice)},
        {"products/buyItemV2", Changing(BuyItem)},
        {"products/buyChoiceWithPass", Changing(BuyWithPass)},
    };
}

} // namespace Taleon::Standin
