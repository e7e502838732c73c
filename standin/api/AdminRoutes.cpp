#include "api/Routes.h"
#include "game/Economy.h"

namespace Taleon::Standin {
namespace {

Json ChangeBalance(Call& call, int Player::* balance, std::int64_t amount) {
    Credit(call.Me().*balance, amount);
    return call.Me().Card();
}

Json AddKeys(Call& call) {
    return ChangeBalance(call, &Player::KeyCount, call.Params.Int("keys"));
}

Json AddDiamonds(Call& call) {
    return ChangeBalance(call, &Player::DiamondCount, call.Params.Int("diamonds"));
}

Json AddCoins(Call& call) {
    return ChangeBalance(call, &Player::CoinCount, call.Params.Int("coins"));
}

Json SpendCoins(Call& call) {
    return ChangeBalance(call, &Player::CoinCount, -std::int64_t{call.Params.Int("coins")});
}

Json SetDonator(Call& call) {
    call.Me().Donator = call.Params.Bool("donator");
    return call.Me().Card();
}

Json GiveOffer(Call& call) {
    GrantOffer(call, Require(FindBy(call.Rules().Offers, &OfferRule::Id, call.Params.Text("offerId")), "offer"));
    return call.Me().Offers;
}

Json RemoveOffer(Call& call) {
    const std::string offerId = call.Params.Text("offerId");
    std::erase_if(call.Me().Offers, [&](const PlayerOffer& offer) { return offer.OfferId == offerId; });
    return call.Me().Offers;
}

/// There is no push service to hand the message to.
Json SendNotification(Call&) {
    return true;
}

/// Makes the caller a new player who keeps their id, accounts, language and rights.
Json ResetAll(Call& call) {
    Player& me = call.Me();
    Json kept = {{"id", me.Id},           {"admin", me.Admin},   {"lang", me.Lang},
                 {"profile", me.Profile}, {"regDate", call.Now}, {"lastFreeKeyTime", call.Now}};
    me = Player();
    PlayerTable::Patch(me, call.Rules().NewPlayer);
    PlayerTable::Patch(me, kept);
    return me.Card();
}

Json ResetBook(Call& call) {
    Player& me = call.Me();
    const int bookId = call.NamedBook().Id;
    std::erase_if(me.Books, [&](const BookReading& reading) { return reading.BookId == bookId; });
    std::erase_if(me.Products, [&](const Product& product) { return product.BookId == bookId; });
    if (me.LastReadBook == bookId) {
        me.LastReadBook = 0;
    }
    return true;
}

} // namespace

Routes AdminRoutes() {
    return {
        {"admin/keys", Changing(AddKeys, Access::ADMIN)},
        {"admin/diamonds", Changing(AddDiamonds, Access::ADMIN)},
        {"admin/coins", Changing(AddCoins, Access::ADMIN)},
        {"admin/spendCoins", Changing(SpendCoins, Access::ADMIN)},
        {"admin/donator", Changing(SetDonator, Access::ADMIN)},
        {"admin/giveOffer", Changing(GiveOffer, Access::ADMIN)},
        {"admin/removeOffer", Changing(RemoveOffer, Access::ADMIN)},
        {"admin/notification", {SendNotification, Access::ADMIN}},
        {"admin/resetAll", Changing(ResetAll, Access::ADMIN)},
        {"admin/resetBook", Changing(ResetBook, Access::ADMIN)},
    };
}

} // namespace Taleon::Standin
