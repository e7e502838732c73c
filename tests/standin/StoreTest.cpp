#include "standin/StandInTest.h"

namespace Taleon {
namespace {

class StandInStore : public StandInTest {
protected:
    // The server tells purchases apart by `transaction`, not by the receipt text, which is the
    // same in each call.
    Json Buy(const std::string& pack, const std::string& transaction, const char* store = "google_play") {
        return Call("purchase/buy", {{"storeProductId", "com.corvana.taleon." + pack},
                                     {"receipt", "r"},
                                     {"transactionId", transaction},
                                     {"storeType", store}});
    }

    Json BuyChoice(const char* product, int price) {
        return CallBook("products/buyChoiceV2", {{"productId", product}, {"price", price}});
    }
};

TEST_F(StandInStore, APurchaseIsCreditedOnceAndItsDiamondsAreSpentLast) {
    _server.SetDiamonds(10);
    EXPECT_EQ(Buy("diamonds1", "a")["receiptValidationStatus"], 1);
    EXPECT_EQ(Buy("diamonds1", "a")["receiptValidationStatus"], 2);
    EXPECT_EQ(Buy("diamonds6", "a")["receiptValidationStatus"], 7);
    EXPECT_EQ(Buy("moon", "b")["receiptValidationStatus"], 6);
    // One credit of 20 on top of the 10 set above: the repeat, the other pack under the same
    // transaction and the moon pack added nothing.
    EXPECT_EQ(_server.Diamonds(), 30);
    // The 10 diamonds that were not bought go first, so a price of 15 takes 5 of the 20 bought.
    EXPECT_EQ(BuyChoice("jump", 15)["realDiamondsSpent"], 5);
}

TEST_F(StandInStore, OnlyTheScriptsProductsAreSoldAndOnlyAtItsPrices) {
    // In the script decoy stands before the option's bar, where it is part of the answer's text
    // and not a product.
    EXPECT_EQ(BuyChoice("decoy", 15)["productFailStatus"], 3);
    EXPECT_EQ(BuyChoice("jump", 1)["productFailStatus"], 2);
    // One diamond short of the script's price of 15.
    _server.SetDiamonds(14);
    EXPECT_EQ(BuyChoice("jump", 15)["productFailStatus"], 1);

    _server.PatchRules({{"bookOffers", {{{"percent", 50}, {"choiceType", 1}}, {{"percent", 30}, {"choiceType", 2}}}}});
    // Half of 15 is 7.5 and the sale goes through at 8, which leaves 6 of the 14.
    EXPECT_EQ(BuyChoice("jump", 8)["diamondCount"], 6);
    // An answer already bought is not charged again, so the balance stays at 6.
    EXPECT_EQ(BuyChoice("jump", 8)["diamondCount"], 6);
    // The balance falls by 4, not by the 5 sent: 5 less 30 percent is 3.5, rounded up.
    EXPECT_EQ(CallBook("products/buyItemV2", {{"productId", "red_dress"}, {"price", 5}})["diamondCount"], 2);
    EXPECT_EQ(Call("products/all").size(), 2U);
}

TEST_F(StandInStore, AChoicePassPaysForOneAnswer) {
    // The award is JSON packed in a string, so it takes a second parse to reach the pass's id.
    const Json pass = Json::parse(Call("promo/apply", {{"promo", "choice"}})["awardInfo"].get<std::string>());
    const auto use = [&](const char* product, const Json& id) {
        return CallBook("products/buyChoiceWithPass", {{"productId", product}, {"passId", id}})["status"];
    };
    EXPECT_EQ(use("jump", 0), 2);
    EXPECT_EQ(use("jump", pass["id"]), 1);
    EXPECT_EQ(use("red_dress", pass["id"]), 3);
    EXPECT_EQ(_server.Diamonds(), StandIn::START_DIAMONDS);
}

TEST_F(StandInStore, APromoCodePaysOnce) {
    EXPECT_EQ(Call("promo/apply", {{"promo", " welcome "}})["diamonds"], 50);
    // WELCOME is refused as used because the padded, lower-case spelling above already counted as
    // the same code.
    for (const auto& [code, error] : {std::pair{"NOPE", 1}, {"WELCOME", 2}, {"LASTYEAR", 3}}) {
        EXPECT_EQ(Call("promo/apply", {{"promo", code}})["codeError"], error);
    }
    EXPECT_EQ(_server.Diamonds(), StandIn::START_DIAMONDS + 50);
}

TEST_F(StandInStore, AnOfferStartsAtItsLevelAndEndsBySaleOrTime) {
    _server.FinishChapters(BOOK, 2);
    _server.GiveOffer("sale");
    EXPECT_EQ(Call("offer/getPlayerOffers").size(), 2U);
    EXPECT_EQ(Buy("offer.starter", "a")["playerOffers"].size(), 1U);
    // The clock is frozen, so the remaining offer can run out only by this step.
    _server.AdvanceClock(DAY);
    EXPECT_EQ(Call("offer/getPlayerOffers"), Json::array());
}

TEST_F(StandInStore, VipPaysDailyAndBettersTheCoinRate) {
    _server.SetCoins(250);
    EXPECT_EQ(Call("vip/takeAward")["success"], false);
    EXPECT_EQ(Call("coinConverter/exchange")["diamonds"], StandIn::START_DIAMONDS + 2);
    EXPECT_EQ(Call("coinConverter/exchange")["success"], false);

    Buy("vip", "a");
    EXPECT_EQ(Call("vip/takeAward")["award"], 10);
    EXPECT_EQ(Call("vip/takeAward")["award"], 0);
    _server.AdvanceClock(DAY);
    EXPECT_EQ(Call("vip/takeAward")["award"], 10);
    // With the balance at 0, the `diamonds` in the reply are the gain itself: 100 coins now give
    // 2, as many as 250 gave before VIP.
    _server.PatchPlayer({{"coinCount", 100}, {"diamondCount", 0}});
    EXPECT_EQ(Call("coinConverter/exchange")["diamonds"], 2);
}

TEST_F(StandInStore, AWebReceiptStaysOpenUntilItIsCompleted) {
    const auto open = [&] { return Call("pyx/loadActiveReceipts", {{"userId", _player}}); };
    const QByteArray page =
        "/pyx/purchase/?projectId=taleon&productId=com.corvana.taleon.keys1&userId=" + QByteArray::number(_player);
    EXPECT_TRUE(_server.Send("GET", page).Body.contains("No money is charged"));
    EXPECT_TRUE(_server.Send("GET", page + "&action=cancel").Body.contains(R"("status":2,"failureReason":4)"));
    EXPECT_EQ(open(), Json::array());

    const QByteArray paid = _server.Send("GET", page + "&action=pay").Body;
    const std::string receiptId = open().at(0)["purchaseId"];
    EXPECT_TRUE(paid.contains(receiptId.c_str()));
    // A second payment while the first is open, as a page that hung and went through late, is refused.
    EXPECT_TRUE(_server.Send("GET", page + "&action=pay").Body.contains(R"("status":2,"failureReason":1)"));
    EXPECT_EQ(open().size(), 1);
    EXPECT_EQ(Buy("keys1", "forged", "pyx")["receiptValidationStatus"], 6);
    // A web purchase is credited by the id of an open receipt, given as the transaction; an
    // invented id is refused above.
    EXPECT_EQ(Buy("keys1", receiptId, "pyx")["player"]["keyCount"], StandIn::START_KEYS + 3);
    Call("pyx/completeReceipt", {{"receiptId", receiptId}});
    EXPECT_EQ(open(), Json::array());
}

TEST_F(StandInStore, AWebReceiptIsListedAndCompletedOnlyByItsOwnSignedInPlayer) {
    _server.Send("GET", "/pyx/purchase/?projectId=taleon&productId=com.corvana.taleon.keys1&action=pay&userId=" +
                            QByteArray::number(_player));
    const std::string receiptId = Call("pyx/loadActiveReceipts", {{"userId", _player}}).at(0)["purchaseId"];
    const std::string stranger = VeteranToken();
    const Json list = {{"userId", _player}};
    const Json complete = {{"receiptId", receiptId}};
    for (const auto& [path, params] : {std::pair{"pyx/loadActiveReceipts", list}, {"pyx/completeReceipt", complete}}) {
        SCOPED_TRACE(path);
        // No token is given here, and the answer is the same as for a forged one; a valid token of
        // another player gets 403 instead.
        EXPECT_EQ(_server.Send("POST", QByteArray("/") + path, params).Parsed()["code"], 101);
        EXPECT_EQ(Post(path, params, "forged").Parsed()["code"], 101);
        EXPECT_EQ(Post(path, params, stranger).Status, 403);
    }
    // Still listed for its owner, so none of the refused calls completed the receipt.
    EXPECT_EQ(_server.Call("pyx/loadActiveReceipts", list, _player).size(), 1);
}

} // namespace
} // namespace Taleon
