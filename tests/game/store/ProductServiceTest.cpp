#include "game/store/diamondshop/ProductService.h"
#include "engine/model/ChoiceModel.h"
#include "game/GameServicesTest.h"
#include "game/player/service/PlayerService.h"
#include "game/store/bookoffer/GameBookOfferService.h"
#include "game/store/choicepass/ChoicePassService.h"
#include "game/store/currency/CurrencyService.h"
#include "game/store/promo/PromoService.h"

namespace Taleon {

namespace {

constexpr int BOOK = 1;
constexpr int CHAPTER = 101;

class Products : public GameServicesTest {
protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        // The option's price, product and place in the list are repeated by Answer below, so the
        // two have to be changed together. The script is set before the services start, so that
        // the server holds it whenever they ask.
        Server().SetScript(CHAPTER,
                           "*choice Go?\n*option Yes | price=15 product=yes\n    Fine.\n*option No\n    Well.\n*end\n");
        StartServices();
    }

    static Ref<ChoiceOptionModel> Answer(int price) {
        return New<ChoiceOptionModel>(
            ChoiceOptionModel{.Price = price, .Product = "yes", .Key = "0", .ChoiceKey = "go"});
    }

    BuyChoiceResult Buy(int price) {
        return Await(Get<ProductService>()->BuyChoice(BOOK, CHAPTER, Answer(price), PlacePurchaseType::OTHER, {}));
    }
};

TEST_F(Products, AnAnswerIsBoughtAtTheOffersPriceAndStaysBought) {
    // Half off 15 is 7.5, which is rounded up: 8 is the price sent in the request and the sum
    // taken from the balance.
    Server().PatchRules({{"bookOffers", {{{"offerType", 0}, {"percent", 50}}}}});
    const int price =
        Await(Get<GameBookOfferService>()->GetDiamondsOffer(BookOfferChoiceType::CHOICE, BOOK))->DiscountedPrice(15);
    EXPECT_TRUE(Buy(price).ChoiceOptionModel);
    EXPECT_EQ(SentTo("products/buyChoiceV2"), "bookId=1&chapterId=101&choiceKey=go&optionKey=0&productId=yes&price=8&"
                                              "placePurchaseItem=other&inventory=False");
    EXPECT_EQ(Get<PlayerService>()->Player()->DiamondCount, StandIn::START_DIAMONDS - 8);

    // The reload fails and throws, yet the answer bought before it must still count as bought: a
    // failed ReInit may not clear what is already held.
    Server().Fail("products/all");
    EXPECT_THROW(Await(Get<ProductService>()->ReInit()), Exception);
    EXPECT_TRUE(Get<ProductService>()->Contains(BOOK, "yes"));
    // Product ids are compared with their case.
    EXPECT_FALSE(Get<ProductService>()->Contains(BOOK, "Yes"));
}

TEST_F(Products, ARefusalChangesNothing) {
    // Three diamonds do not cover 15. The refusal arrives as a result without an option and with a
    // status, not as an exception.
    Server().SetDiamonds(3);
    const BuyChoiceResult result = Buy(15);
    EXPECT_FALSE(result.ChoiceOptionModel);
    EXPECT_EQ(result.DiamondShopResponse->ProductFailStatus, ProductFailStatus::NOT_ENOUGH_DIAMONDS);
    EXPECT_FALSE(Get<ProductService>()->Contains(BOOK, "yes"));
}

TEST_F(Products, AGrantedPassLearnsItsIdAndPaysForAnAnswer) {
    const auto passes = Get<ChoicePassService>();
    Await(Get<PromoService>()->ApplyPromo("CHOICE"));
    passes->Grant(New<ChoicePass>());
    EXPECT_EQ(passes->GetPassCountForBook(BOOK), 1);
    // The pass counts for the book at once, while its id is still 0; the id arrives later, and the
    // test spends the pass only then.
    WaitFor("the pass's id", [&] { return passes->GetPassForBook(BOOK)->Id != 0; });

    EXPECT_EQ(Await(Get<ProductService>()->UseChoicePass(BOOK, Answer(15), passes->GetPassForBook(BOOK), {})),
              ChoicePassResponseStatus::SUCCESS);
    EXPECT_TRUE(Get<ProductService>()->Contains(BOOK, "yes"));
    EXPECT_EQ(passes->GetPassCountForBook(BOOK), 0);
    // The pass pays in place of the 15 diamonds, so the server's balance stays where it began.
    EXPECT_EQ(Server().Diamonds(), StandIn::START_DIAMONDS);
}

TEST_F(Products, ABooksOwnPassGoesBeforeAUniversalOne) {
    const auto passes = Get<ChoicePassService>();
    const auto universal = New<ChoicePass>(ChoicePassType::UNIVERSAL, 3);
    const auto own = New<ChoicePass>(ChoicePassType::INDIVIDUAL, 3);
    // The universal pass is put first, so that taking simply the first that fits would fail for
    // book 3.
    passes->SetPasses({universal, own});
    EXPECT_TRUE(passes->GetPassForBook(3) == own);
    EXPECT_TRUE(passes->GetPassForBook(4) == universal);
    EXPECT_EQ(passes->GetPassCountForBook(3), 2);
    EXPECT_EQ(passes->GetPassCountForBook(4), 1);
}

TEST_F(Products, AForeignPriceBecomesTheDollarsOfTheNearestTier) {
    const auto currency = Get<CurrencyService>();
    // Before Init a foreign price gives 0, not an error.
    EXPECT_EQ(Await(currency->GetUsdPrice("RUB", 499)), 0);
    Await(currency->Init());
    // The code may be in lower case, and 480 need not be a tier's own price: the nearest tier
    // answers with its dollars.
    EXPECT_EQ(Await(currency->GetUsdPrice("rub", 480)), 4.99F);
    // A currency without tiers keeps its number: 7 stays 7.
    EXPECT_EQ(Await(currency->GetUsdPrice("XYZ", 7)), 7);
    EXPECT_EQ(currency->GetDefaultPriceString(4), "0");
}

} // namespace

} // namespace Taleon
