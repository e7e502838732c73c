#include "game/store/billingclient/BillingService.h"
#include "core/services/InAppWebBrowserService.h"
#include "core/webapi/ApiClient.h"
#include "game/GameServicesTest.h"
#include "game/player/service/PlayerService.h"
#include "game/store/billingclient/pyx/PyxEndpoint.h"
#include "platform/device/Application.h"
#include "platform/vendors/store/StandInStore.h"

namespace Taleon {

namespace {

const QString DIAMONDS = "com.corvana.taleon.diamonds1";
const QString KEYS = "com.corvana.taleon.keys1";

class Billing : public GameServicesTest {
protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        StartServices();
        // Listening begins before any store is started, so transactions restored during the start
        // are recorded too.
        Get<BillingService>()->AddListener<BillingPurchaseEvent>(
            BillingPurchaseEvent::CONFIRMED, this, [this](const BillingPurchaseEvent& event) {
                // Keeps the part of the product id after its last dot. A receipt delivered again
                // from an earlier run and already credited reads "diamonds1 already restored".
                _confirmed << event.ProductId.section('.', -1) + (event.AlreadySuccess ? " already" : "") +
                                  (event.Restored ? " restored" : "");
            });
    }

    Promise<> StartStore(BillingStoreType store = BillingStoreType::GOOGLE_PLAY) {
        // The ampersand in the project id would split the query if it were sent unescaped; the web
        // store's case checks that it arrives whole.
        Get<PyxEndpoint>()->Configure(Server().BaseUrl() + "/pyx", "a&b", "RUB",
                                      QString::number(Get<PlayerService>()->Player()->Id));
        // "unlisted" is asked for here but the store doesn't offer it, which gives another failure
        // than an id that was never asked for.
        return Get<BillingService>()->InitAsync({{{DIAMONDS, {}}, {KEYS, {}}, {"unlisted", {}}}, store, store});
    }

    /// "bought", "cancelled" or the failure's message.
    QString Outcome(const Promise<QString>& purchase) {
        // Only a purchase failure becomes text. Any other exception passes through and fails the
        // test.
        try {
            Await(purchase);
            return "bought";
        } catch (const BillingPurchaseException& failure) {
            return failure.Canceled ? "cancelled" : failure.Message();
        }
    }

    // The purchase has to be started first, as it brings up the button to tap; its promise is
    // awaited only after the tap.
    QString Buy(const QString& productId, const QString& button = "StorePayButton") {
        const Promise<QString> purchase = Get<BillingService>()->Purchase(productId);
        Tap(button);
        return Outcome(purchase);
    }

    // Reads the file afresh on each call, so it sees what the store has just written.
    static bool IsOpen(const QString& productId) {
        return KeyValueFile(StandInStore::FILE_NAME).Get(productId).has_value();
    }

    QStringList _confirmed;
};

TEST_F(Billing, TheServersVerdictDecidesTheOutcomeAndWhetherTheTransactionStaysOpen) {
    Await(StartStore());
    // Verdict 5 stands last on purpose: the transaction that it leaves open is the one delivered
    // after the loop.
    const std::tuple<int, const char*, bool> cases[] = {{3, "cancelled", false},
                                                        {4, "cancelled", false},
                                                        {2, "bought", false},
                                                        {5, "Receipt not accepted: PENDING", true}};
    for (const auto& [verdict, outcome, staysOpen] : cases) {
        Server().Answer("purchase/buy", {{"receiptValidationStatus", verdict}}, 1);
        EXPECT_EQ(Buy(DIAMONDS), outcome) << verdict;
        EXPECT_EQ(IsOpen(DIAMONDS), staysOpen) << verdict;
    }
    // What was paid and is still open is delivered without a second charge.
    EXPECT_EQ(Outcome(Get<BillingService>()->Purchase(DIAMONDS)), "bought");
    // One pack is worth 20 diamonds, so only the last delivery, which the server handled itself,
    // has been credited. The scripted verdict 2 was told as bought but added nothing.
    EXPECT_EQ(Get<PlayerService>()->Player()->DiamondCount, StandIn::START_DIAMONDS + 20);
}

TEST_F(Billing, TellsACancellationFromAFailure) {
    // The store isn't started yet, so the purchase fails without showing any button.
    EXPECT_EQ(Outcome(Get<BillingService>()->Purchase(KEYS)),
              "Purchase product FAIL. Billing service disabled!. ProductId=" + KEYS);
    Await(StartStore());
    EXPECT_TRUE(Outcome(Get<BillingService>()->Purchase("other")).contains("No product found in store"));
    EXPECT_TRUE(Outcome(Get<BillingService>()->Purchase("unlisted")).contains("FAIL.Product not available"));
    EXPECT_EQ(Buy(KEYS, "StoreCancelButton"), "cancelled");
    EXPECT_EQ(Buy(KEYS, "StoreDeclineButton"),
              "Purchase failed: failureReason=PaymentDeclined, message=The card was declined");
    // A deferred payment ends as bought, not as a failure or a cancellation.
    EXPECT_EQ(Buy(KEYS, "StoreDeferButton"), "bought");

    // Starting again with another store type replaces the first one, and the type must reach the
    // server with the receipt.
    Await(StartStore(BillingStoreType::FAKE));
    EXPECT_EQ(Buy(KEYS, "StoreCancelButton"), "cancelled");
    EXPECT_EQ(Buy(KEYS), "bought");
    EXPECT_EQ(Server().Last("purchase/buy").Param("storeType"), "fake");
}

TEST_F(Billing, AnOldTransactionOfAnotherProductLeavesTheWaitingPurchaseAlone) {
    // Written before the start, this is a transaction left open by an earlier run, with the id
    // "old".
    KeyValueFile(StandInStore::FILE_NAME).Set(KEYS, "old");
    Promise<QString> purchase;
    // The purchase is made as soon as the start completes, so that it is already waiting when the
    // old transaction is handled.
    Await(StartStore().Then([&] { purchase = Get<BillingService>()->Purchase(DIAMONDS); }));
    WaitFor("the old transaction", [&] { return !_confirmed.isEmpty(); });
    EXPECT_FALSE(purchase.IsCompleted());
    // A restored transaction has no purchase call behind it to give a reason, source or
    // descriptor, so these go out as unknown or blank.
    EXPECT_TRUE(SentTo("purchase/buy")
                    .endsWith("transactionId=old&storeType=google_play&reasonType=unknown&sourceType=unknown&buyType="
                              "unknown&descriptorId="));

    Tap("StorePayButton");
    EXPECT_EQ(Outcome(purchase), "bought");
    EXPECT_EQ(_confirmed, (QStringList{"keys1 restored", "diamonds1"}));
}

TEST_F(Billing, ALostAnswerIsCreditedOnceAndTheBalanceCatchesUp) {
    Await(StartStore());
    Server().Drop("purchase/buy");
    EXPECT_EQ(Buy(DIAMONDS), "bought");
    // The resend carries the first one's Request-Id, and is answered as the first was: a purchase, told as one.
    EXPECT_EQ(_confirmed, QStringList{"diamonds1"});
    EXPECT_EQ(Server().Count("purchase/buy"), 2);
    EXPECT_EQ(Server().Diamonds(), StandIn::START_DIAMONDS + 20);
    EXPECT_EQ(Get<PlayerService>()->Player()->DiamondCount, StandIn::START_DIAMONDS + 20);
}

TEST_F(Billing, AStoreThatCannotBeToldFailsThePurchaseAndKeepsTheTransaction) {
    Application::Options().Platform = RuntimePlatform::DESKTOP;
    Await(StartStore());
    // The failure comes after the payment, so the transaction must stay open to be delivered
    // later.
    EXPECT_EQ(Buy(KEYS), "Store type=NotSpecified not detected for platform desktop");
    EXPECT_TRUE(IsOpen(KEYS));
}

TEST_F(Billing, AStoreThatDoesNotStartSellsNothing) {
    KeyValueFile(StandInStore::FILE_NAME).Set(StandInStore::OUTAGE_KEY, "APP_NOT_KNOWN");
    // The start completes without an exception even though the store is out; only the service's
    // state tells of it.
    Await(StartStore());
    EXPECT_FALSE(Get<BillingService>()->Initialized());
    EXPECT_TRUE(Get<BillingService>()->AvailableProducts().empty());
}

TEST_F(Billing, TheWebStoreSellsOnItsPageAndHandsOverOpenReceipts) {
    Await(StartStore(BillingStoreType::PYX));
    EXPECT_EQ(Buy(KEYS, "CloseBrowserButton"), "cancelled");
    EXPECT_EQ(Server().Last("pyx/purchase*").Param("projectId"), "a&b");

    // The purchase is credited, but the page's receipt can't be completed and stays open for the
    // next start.
    Server().Fail("pyx/completeReceipt", 501, 1);
    EXPECT_EQ(Buy(DIAMONDS, "pay"), "bought");
    EXPECT_EQ(Server().Last("purchase/buy").Param("storeType"), "pyx");
    Step();

    Await(StartStore(BillingStoreType::PYX));
    WaitFor("the open receipt", [&] { return Server().Count("pyx/completeReceipt") == 2; });
    // The second delivery is told as already credited, and the balance holds one pack of 20, not
    // 40.
    EXPECT_EQ(_confirmed, (QStringList{"diamonds1", "diamonds1 already restored"}));
    EXPECT_EQ(Server().Diamonds(), StandIn::START_DIAMONDS + 20);
}

/// A payment page that answers at once with an empty object.
class EmptyMessageBrowser final : public IInAppWebBrowserService {
    // The message is delivered inside the call, before it returns, so the endpoint has to be ready
    // for it by then.
    void OpenUrl(const QString&, Action<QString> onMessage, Action<>) override { onMessage("{}"); }
    bool IsBrowserOpened() const override { return false; }
    Promise<> ClearCache() override { return Promise<>::Resolved(); }
};

class PaymentPage : public SceneTest {};

TEST_F(PaymentPage, AnEmptyMessageIsNoPayment) {
    // A container with only the browser and the API client is enough to build the endpoint, so no
    // server or store takes part.
    const auto container = SceneObject::Create("Services")->AddComponent<IoCContainer>();
    container->RegisterSingleton<IInAppWebBrowserService, EmptyMessageBrowser>();
    container->RegisterSingleton<WebApi::ApiClient>(PyxEndpoint::PYX_API_CLIENT);
    EXPECT_THROW(Await(container->InjectWithConstructor<PyxEndpoint>()->Purchase(KEYS)), JsonException);
}

} // namespace

} // namespace Taleon
