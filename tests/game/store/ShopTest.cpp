#include "core/events/MessageBus.h"
#include "core/stats/StatsEvents.h"
#include "game/player/service/PlayerService.h"
#include "game/store/AmountText.h"
#include "game/store/StoreTest.h"
#include "game/store/billing/PurchaseService.h"
#include "game/store/billing/ShopService.h"
#include "game/store/billingclient/BillingModels.h"
#include "game/store/currency/CurrencyService.h"
#include "game/store/currency/PriceText.h"
#include "game/store/shop/FastBuyDialog.h"
#include "platform/storage/Files.h"
#include "platform/vendors/store/StandInStore.h"

namespace Taleon {

namespace {

using Shop = StoreTest;

TEST_F(Shop, BuyingAPackRaisesTheBalanceClosesTheShopAndCongratulates) {
    StartAtHome();
    OpenShop();
    Step(1);
    Shot("Shop");
    // The tile's text, line by line: 120 diamonds, a discount of 20, the price and the best-price
    // label. Decimal(499, 2) is 499 with two digits after the point, so 4.99.
    EXPECT_EQ(TextOf(Pack("diamonds3")), "120\n" + Translate("#shopDiscount", {{"discount", "20"}}) + '\n' +
                                             PriceText::GetPrice(CurrencyType::USD, Decimal(499, 2)) + '\n' +
                                             Translate("#bestPrice"));
    Tap(Pack("diamonds3"));
    Tap("StorePayButton");
    EXPECT_EQ(TakeReward(), Reward("#congratulationDescription", 120));

    EXPECT_FALSE(Find("DiamondsContainer"));
    // The balance is checked twice, in the player's data and as a number on the screen, since the
    // one may change without the other.
    EXPECT_EQ(HeldDiamonds(), StandIn::START_DIAMONDS + 120);
    EXPECT_TRUE(Shows(QString::number(HeldDiamonds())));
    const StandIn::LoggedRequest sent = Server().Last("purchase/buy");
    EXPECT_EQ(sent.Param("reasonType") + ' ' + sent.Param("sourceType") + ' ' + sent.Param("buyType"),
              "diamondShop shop inapp");
    EXPECT_FALSE(Log().contains("stand-in:production")) << "a receipt was logged";
}

TEST_F(Shop, CancellingIsSilentAndAFailureAlerts) {
    StartAtHome();
    OpenShop();
    QStringList published;
    // Each outcome of a payment adds its topic to one list, so the check at the end sees the order
    // and the number of events as well as their kind.
    for (const char* topic : {PaymentEvent::SUCCESS, PaymentEvent::CANCELLED, PaymentEvent::FAILED}) {
        Get<Subscriber<PaymentEvent>>()->Subscribe(topic, this, [&published, topic] { published << topic; });
    }

    // The keys lie below the fold.
    Drag(Find(Pack("diamonds5"))->WorldRect().Center(), Find("DiamondsTextTitle")->WorldRect().Center());
    Step(1);
    Shot("ShopKeys");
    Tap(Pack("keys1"));
    // A second purchase meanwhile is refused, and leaves the first alone.
    EXPECT_THROW(Await(Get<ShopService>()->BuyDailyPass(PaymentReasonType::BOOK_PAGE, PaymentSourceType::BOOKPAGE)),
                 BillingPurchaseException);
    // The window of the first purchase is still open after the refused second one. Cancelling it
    // must bring up no dialog.
    Tap("StoreCancelButton");
    Step(1);
    EXPECT_FALSE(Dialogs()->HasAnyDialog());

    Allow("PaymentDeclined");
    Tap(Pack("keys1"));
    WaitFor("StoreDeclineButton");
    Shot("TestStore");
    Tap("StoreDeclineButton");
    WaitForText(Translate("#purchaseDeclined"));
    Tap("OkButton");
    Step(1);
    // One cancelled and one declined purchase give one event each, in that order, and no success.
    // Neither reaches the server, and the shop stays open for another try.
    EXPECT_EQ(published, (QStringList{"paymentCancelled", "paymentFailed"}));
    EXPECT_EQ(Server().Count("purchase/buy"), 0);
    EXPECT_TRUE(Find("DiamondsContainer"));
}

TEST_F(Shop, OffersOnlyPacksWhoseConditionsHoldButFastBuyOffersAll) {
    // The second pack asks for at least one payment point, which this reader does not have. So the
    // shop hides it, while the first pack, having no conditions, is shown.
    Server().SetFile("server/descriptors/inapps.xml", R"(<config><inapps>
        <inapp id="com.corvana.taleon.keys1" type="Consumable" inappType="keys" tier="1" keys="3" imageId="1"/>
        <inapp id="com.corvana.taleon.keys2" type="Consumable" inappType="keys" tier="3" keys="10" imageId="2">
            <conditions><condition id="paymentPoints" min="1"/></conditions>
        </inapp></inapps></config>)");
    StartAtHome();
    OpenShop();
    EXPECT_TRUE(Find(Pack("keys1")));
    EXPECT_FALSE(Find(Pack("keys2")));

    // Two keys are wanted, the number that the description names. The pack hidden in the shop can
    // be bought here, as its condition is not applied.
    OpenDialog<FastBuyDialog>(2, 5, true);
    EXPECT_EQ(TextOf("DescriptionText"),
              Translate("#fastBuyKeyDescription", {{"keys", AmountText(*Get<IL10nService>(), "#keys", 2)}}));
    Tap("ItemContainer/" + Pack("keys2"));
    Tap("StorePayButton");
    EXPECT_EQ(TakeReward(), Reward("#congratulationDescription", 10));
    EXPECT_EQ(Server().Last("purchase/buy").Param("reasonType"), "keyFastBuy");

    OpenDialog<FastBuyDialog>(1, 0, false);
    // One key was wanted and one arrives without a purchase: the dialog has lost its purpose and
    // closes by itself.
    Get<PlayerService>()->IncKeys(1);
    WaitUntilClosed<FastBuyDialog>();
}

TEST_F(Shop, SaysSoWhenTheStoreIsOutOfReach) {
    // The outage is written to the store's file before the game starts, so the game meets a
    // disconnected store from its first attempt.
    KeyValueFile(StandInStore::FILE_NAME).Set(StandInStore::OUTAGE_KEY, "SERVICE_DISCONNECTED");
    StartAtHome();
    OpenDialog<FastBuyDialog>(0, 1, false);
    // Without the store, the price is the tier's in the interface language's currency.
    EXPECT_EQ(TextOf(Pack("diamonds1")), "20\n" + Get<CurrencyService>()->GetDefaultPriceString(1));
    Tap(Pack("diamonds1"));
    WaitForText(Translate("#billingNotInitMessage"));
}

TEST_F(Shop, APurchaseThroughTheWebStoreCompletes) {
    // With the reader's country given as RU, the packs are sold through the web store and priced
    // in roubles: Decimal(99) is 99 whole roubles.
    Server().PatchRules({{"geoIp", {{"country", "RU"}}}});
    StartAtHome();
    OpenShop();
    EXPECT_EQ(TextOf(Pack("diamonds1")), "20\n" + PriceText::GetPrice(CurrencyType::RUB, Decimal(99)));
    Tap(Pack("diamonds1"));
    WaitFor("pay");
    Step(0.5);
    Shot("WebStore");
    Tap("pay");
    EXPECT_EQ(TakeReward(), Reward("#congratulationDescription", 20));
    EXPECT_EQ(Server().Diamonds(), StandIn::START_DIAMONDS + 20);
    // A web purchase is told apart by its store type in the request, and its receipt is completed
    // once besides.
    EXPECT_EQ(Server().Last("purchase/buy").Param("storeType"), "pyx");
    EXPECT_EQ(Server().Count("pyx/completeReceipt"), 1);
}

TEST_F(Shop, AWebPaymentMadeOutsideTheGameIsCollectedBeforeTheAppStoreStarts) {
    Server().SetConfig("billing.detectExternalPyxStore", "true");
    // The reader is registered before the game starts, because the payment below needs the id of
    // the player who is to be credited.
    const int player = RegisterReader();
    // Pays at the server directly, with no game running. Finding the payment and completing its
    // receipt is left to the start that follows.
    Server().Send("POST", "/pyx/pay", {{"productId", Pack("diamonds1").toStdString()}, {"userId", player}});
    StartAtHome();
    OpenShop();
    EXPECT_EQ(HeldDiamonds(), StandIn::START_DIAMONDS + 20);
    EXPECT_EQ(Server().Count("pyx/completeReceipt"), 1);
    // The dollar price, 0.99, shows that the shop sells through the app store although a web
    // payment was collected on the way.
    EXPECT_EQ(TextOf(Pack("diamonds1")), "20\n" + PriceText::GetPrice(CurrencyType::USD, Decimal(99, 2)));
}

/// Where, between the payment and its confirmation, the purchase is cut short.
enum class Cut {
    // The payment is put off for approval, so the store has no open transaction yet, just a
    // deferred one.
    KILLED_AWAITING_APPROVAL,
    KILLED_BEFORE_THE_REQUEST,
    KILLED_WHILE_ASKING,
    SERVER_FAILS,
    // The answers are lost, not the requests, so the next start repeats a purchase that the server
    // may already have credited.
    EVERY_ANSWER_LOST,
    // The server has credited the pack, but the game is gone before it could learn of it.
    KILLED_BEFORE_CONFIRMING
};
// EnumValues and EnumName, used at the suite's end, draw on this table: a cut missing here would
// not be run.
ENUM_TABLE(Cut, KILLED_AWAITING_APPROVAL, KILLED_BEFORE_THE_REQUEST, KILLED_WHILE_ASKING, SERVER_FAILS,
           EVERY_ANSWER_LOST, KILLED_BEFORE_CONFIRMING)

class InterruptedPurchase : public StoreTest, public testing::WithParamInterface<Cut> {
protected:
    // The store's file holds an entry under the pack's id from the payment until the confirmation.
    // No value means that nothing is open.
    static std::optional<QString> OpenTransaction() {
        return KeyValueFile(StandInStore::FILE_NAME).Get(Pack("diamonds1"));
    }
    // A deferred purchase lies under the same id with a prefix, so the two states can be told
    // apart.
    static std::optional<QString> AwaitingApproval() {
        return KeyValueFile(StandInStore::FILE_NAME).Get(StandInStore::DEFERRED_PREFIX + Pack("diamonds1"));
    }

    // Takes the purchase from the open payment window to the point where it is to be cut. It does
    // not close the game: the test's Quit does, right after it returns.
    void PayAndBeCutShort() {
        const Cut cut = GetParam();
        if (cut == Cut::KILLED_AWAITING_APPROVAL) {
            Tap("StoreDeferButton");
            // Waits until the game itself has noted the deferral; closing it on the tap alone
            // could come before that.
            WaitFor("the deferral", [&] { return Log().contains("Purchase deferred: " + Pack("diamonds1")); });
            Step(0.5);
            return;
        }
        // In these two cases the game lives on and tells the reader that the purchase failed. The
        // log records that the faults leave behind are declared as expected beforehand.
        if (cut == Cut::SERVER_FAILS || cut == Cut::EVERY_ANSWER_LOST) {
            for (const char* record :
                 {"purchase/buy", "billing validate error", "Purchase failed", "OnItemClick error"}) {
                Allow(record);
            }
            if (cut == Cut::SERVER_FAILS) {
                Server().Fail("purchase/buy");
            } else {
                Server().Drop("purchase/buy", StandIn::ALWAYS);
            }
            Tap("StorePayButton");
            WaitForText(Translate("#purchaseFail"));
            return;
        }
        SetPatience(0.05);
        // The server holds the request without an answer, which keeps the purchase between payment
        // and confirmation for as long as the cut needs.
        Server().Hang("purchase/buy");
        Tap("StorePayButton");
        // This is the one difference between the kill before the request and the two later ones,
        // which need the request to have arrived.
        if (cut != Cut::KILLED_BEFORE_THE_REQUEST) {
            WaitFor("the request", [&] { return Server().Count("purchase/buy") == 1; });
        }
        SetPatience(15);
    }
};

// Buys a pack, cuts the purchase short, checks what the store was left with, then starts the game
// twice. The pack's 20 diamonds must be there after the first start and must not be added again by
// the second.
TEST_P(InterruptedPurchase, IsCreditedExactlyOnceAfterTheNextStart) {
    StartAtHome();
    OpenShop();
    Tap(Pack("diamonds1"));
    PayAndBeCutShort();
    Quit();
    // These are preconditions, hence ASSERT: had the cut left nothing in the store's file, the
    // starts below would have nothing to finish, and their checks would prove little.
    if (GetParam() == Cut::KILLED_AWAITING_APPROVAL) {
        ASSERT_TRUE(AwaitingApproval());
        ASSERT_FALSE(OpenTransaction());
    } else {
        ASSERT_TRUE(OpenTransaction());
    }
    // A held request is served when the server heals, and is lost when it restarts.
    if (GetParam() == Cut::KILLED_BEFORE_CONFIRMING) {
        Server().Heal();
        // Waits for the credit before the restart, so that the next start really repeats a
        // purchase already paid out.
        WaitFor("the credit", [&] { return Server().Diamonds() > StandIn::START_DIAMONDS; });
    }
    Server().Restart();

    // The first start has to finish the purchase, the second to find nothing left of it.
    for (int start = 0; start < 2; ++start) {
        Relaunch();
        // Being initialised is not enough: both the open and the deferred entry must be gone,
        // since either would mean that the purchase is not yet confirmed.
        WaitFor("the confirmation",
                [] { return Get<PurchaseService>()->Inited() && !OpenTransaction() && !AwaitingApproval(); });
        EXPECT_EQ(Server().Diamonds(), StandIn::START_DIAMONDS + 20);
        EXPECT_EQ(HeldDiamonds(), StandIn::START_DIAMONDS + 20);
    }
    EXPECT_EQ(Server().Count("purchase/buy"), 1);
}

INSTANTIATE_TEST_SUITE_P(, InterruptedPurchase, testing::ValuesIn(EnumValues<Cut>()),
                         [](const auto& test) { return EnumName(test.param).toStdString(); });

} // namespace

} // namespace Taleon
