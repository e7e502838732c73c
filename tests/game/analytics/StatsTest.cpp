#include "core/events/MessageBus.h"
#include "core/stats/StatsEvents.h"
#include "game/ads/diamonds/AdDiamondDialog.h"
#include "game/analytics/stats/StatsMediator.h"
#include "game/store/vip/VipDialog.h"
#include "game/support/StoryTest.h"
#include "platform/vendors/VendorScript.h"
#include "platform/vendors/ads/MaxSdk.h"
#include "platform/vendors/analytics/AnalyticsRecorder.h"
#include "platform/vendors/analytics/FirebaseSdk.h"
#include "platform/vendors/signin/FacebookSdk.h"

namespace Taleon {

namespace {

/// A production build, the only kind that starts AppMetrica.
class Stats : public StoryTest {
protected:
    // The variable has to be set before a test starts the game. The subscription keeps one event
    // per name, so a repeated event replaces the earlier one and its count can't be read from
    // _facebook.
    Stats() {
        qputenv("TALEON_PRODUCTION", "1");
        FacebookSdk::EventLogged().Subscribe(
            this, [this](const FacebookSdk::AppEvent& event) { _facebook[event.Name] = event; });
    }
    // The environment belongs to the whole process, so a variable left behind would turn later
    // tests into production runs as well.
    ~Stats() override { qunsetenv("TALEON_PRODUCTION"); }

    // Reads the service's record anew on each call, which lets WaitForRecord use it as a condition
    // to poll. An unknown name gives an empty vector, and the order of recording is kept.
    static std::vector<JsonValue> Recorded(const QString& service, const QString& name) {
        std::vector<JsonValue> found;
        for (const auto& entry : AnalyticsRecorder::Read(service)) {
            if (entry.Name == name) {
                found.push_back(entry.Data);
            }
        }
        return found;
    }

    // Returns at once when a matching record already exists, so a test that expects a second
    // record of the same name can't rely on it to wait for that one. The wait also ensures that
    // back() has an element to return.
    JsonValue WaitForRecord(const QString& service, const QString& name) {
        WaitFor(service + " to get " + name, [&] { return !Recorded(service, name).empty(); });
        return Recorded(service, name).back();
    }

    // The counterpart of WaitForRecord for the server's log, with the same limit: one old request
    // on the path is enough to end the wait.
    StandIn::LoggedRequest WaitForRequest(const QString& path) {
        WaitFor(path, [&] { return Server().Count(path) > 0; });
        return Server().Last(path);
    }

    QHash<QString, FacebookSdk::AppEvent> _facebook;
};

TEST_F(Stats, APurchaseReachesEveryOutsideService) {
    StartAtHome();
    VipDialog::Open(*Dialogs(), nullptr);
    Tap("pfVipDialog/BuyButton");
    Tap("StorePayButton");

    EXPECT_EQ(WaitForRecord(FirebaseSdk::SERVICE, "custom_purchase").dump(), R"({"price_usd":4.99})");
    const JsonValue revenue = WaitForRecord(AppMetricaSdk::SERVICE, "revenue");
    // Micros are millionths of the currency unit: 4.99 * 1,000,000 = 4,990,000.
    EXPECT_EQ(revenue["priceMicros"], 4'990'000);
    EXPECT_EQ(revenue["productId"], "com.corvana.taleon.vip");
    // The whole record is compared, so an additional field would fail as well. Price and quantity
    // are text here, and the transaction id must be the one that the purchase request carried.
    EXPECT_EQ(WaitForRecord(AppsFlyerSdk::SERVICE, "af_purchase"),
              (JsonValue{{"af_currency", "USD"},
                         {"af_revenue", "$4.99"},
                         {"af_quantity", "1"},
                         {"TRANSACTION_ID", Server().Last("purchase/buy").Params["transactionId"]},
                         {"STORE_ID", "com.corvana.taleon.vip"}}));
    EXPECT_EQ(Recorded(AppsFlyerSdk::SERVICE, "first_iap").size(), 1U);
    WaitFor("Facebook's event", [&] { return _facebook.contains("fb_mobile_purchase"); });
    EXPECT_EQ(_facebook["fb_mobile_purchase"].ValueToSum, 4.99F);
}

TEST_F(Stats, AWebPaymentCollectedAtTheStartIsReportedToo) {
    Server().SetConfig("billing.detectExternalPyxStore", "true");
    const int player = RegisterReader();
    // The payment is made outside the game and before it starts, in the name of the registered
    // reader, so the start has to find and collect it.
    Server().Send("POST", "/pyx/pay", {{"productId", "com.corvana.taleon.diamonds1"}, {"userId", player}});
    StartAtHome();
    const JsonValue purchase = WaitForRecord(AppsFlyerSdk::SERVICE, "af_purchase");
    EXPECT_EQ(purchase["STORE_ID"], "com.corvana.taleon.diamonds1");
    EXPECT_EQ(purchase["af_currency"], "RUB");
}

TEST_F(Stats, AChoiceAndAFinishedChapterReachTheirServices) {
    // Ten diamonds don't cover the price of 15, which is why hasDiamondsToPay is expected to be
    // False although a paid option exists.
    Server().SetDiamonds(10);
    PlayScript("*choice Well?\n*option Stay\n    Stayed.\n*option Go | price=15 product=go\n    Gone.\n*end\n");
    Pick(0);
    const StandIn::LoggedRequest choice = WaitForRequest("tandrix/choice");
    EXPECT_EQ(choice.Param("chapterId"), "101");
    EXPECT_EQ(choice.Param("optionId"), "0");
    EXPECT_EQ(choice.Param("hasPaidOptions"), "True");
    EXPECT_EQ(choice.Param("hasDiamondsToPay"), "False");
    // The server gets its values as text, with True and False capitalised, while AppMetrica gets
    // numbers and the nested options.
    const JsonValue reported = WaitForRecord(AppMetricaSdk::SERVICE, "choice");
    EXPECT_EQ(reported["countDiamonds"], 10);
    EXPECT_EQ(reported["choice"]["options"][1]["price"], 15);
    EXPECT_EQ(reported["choiceOption"]["text"], "Stay");
    EXPECT_EQ(Server().Last("tandrix/storyLoadTime").Param("bookId"), "1");

    ReadToEnd();
    EXPECT_EQ(WaitForRecord(AppsFlyerSdk::SERVICE, "af_level_completion")["af_level_id"], "101");
    EXPECT_EQ(Recorded(AppsFlyerSdk::SERVICE, "af_tutorial_completion").size(), 1U);
    EXPECT_TRUE(_facebook.contains("fb_mobile_tutorial_completion"));
    // Facebook's level is the number 1, whereas AppsFlyer gets the chapter id 101 as text.
    EXPECT_EQ(_facebook["fb_mobile_level_achieved"].Parameters.Get("fb_level"), 1);
}

TEST_F(Stats, BoughtDiamondsSpentOnAnAnswerReachFacebookAndAppMetrica) {
    // Of the 20 diamonds 10 were not bought, and those are used up first. A price of 15 therefore
    // takes 15 - 10 = 5 from the bought ones, and only these count as spent.
    Server().PatchPlayer({{"diamondCount", 20}, {"boughtDiamonds", 10}});
    PlayScript("*choice Well?\n*option Stay\n    Stayed.\n*option Go | price=15 product=go\n    Gone.\n*end\n");
    Pick(1);
    // The last five of the ten bought diamonds went on it.
    EXPECT_EQ(WaitForRecord(AppMetricaSdk::SERVICE, "spent_diamonds")["countDiamonds"], 5);
    WaitFor("Facebook's event", [&] { return _facebook.contains("fb_mobile_spent_credits"); });
    EXPECT_EQ(_facebook["fb_mobile_spent_credits"].ValueToSum, 5.0F);
}

TEST_F(Stats, TheStartAClickAndAnOfferAreReported) {
    StartAtHome();
    // WaitForRecord takes the latest of the loading steps, so this also checks that the end of
    // bundle loading came last.
    EXPECT_EQ(WaitForRecord(AppMetricaSdk::SERVICE, "loading_steps")["stepId"], "load_bundles_end");
    EXPECT_TRUE(JsonRules::Parse(WaitForRequest("tandrix/deviceV2").Param("info")).contains("deviceModel"));
    EXPECT_EQ(WaitForRequest("tandrix/adId").Param("adId").size(), 36);

    Tap("KeysButton");
    // Comparing the dumped text fixes the order of the keys and the kind of each value: book and
    // episode are text for the server but numbers for AppMetrica below.
    EXPECT_EQ(WaitForRequest("tandrix/uiclick").Params.dump(),
              R"({"place":"Home Menu","button":"Add keys","book":"0","episode":"0"})");
    EXPECT_EQ(WaitForRecord(AppMetricaSdk::SERVICE, "ui_click").dump(),
              R"({"uiPlace":"Home Menu","uiButton":"Add keys","bookId":0,"episode":0})");

    // Only a click is published here, yet the server must also have an offerShow, with the same
    // parameters.
    Get<Publisher<OfferEvent>>()->Publish(OfferEvent::CLICK, {"starter", "banner", "pack", "Starter"});
    EXPECT_EQ(WaitForRequest("tandrix/offerClick").Params, WaitForRequest("tandrix/offerShow").Params);
}

TEST_F(Stats, FacebookHearsNothingFromTheRegionalList) {
    // The country comes with the rules, so it is patched before the start that reads them.
    Server().PatchRules({{"geoIp", {{"country", "BY"}}}});
    StartAtHome();
    Get<Publisher<LevelAchievedEvent>>()->Publish(LevelAchievedEvent::ACHIEVED, {3});
    // AppMetrica's record proves that the event was delivered. The extra second then gives
    // Facebook time to report it too, so that its silence means something.
    EXPECT_EQ(WaitForRecord(AppMetricaSdk::SERVICE, "level_achieved")["level"], 3);
    Step(1);
    EXPECT_FALSE(_facebook.contains("fb_mobile_level_achieved"));
}

TEST_F(Stats, TheInstallLinkIsFollowedOnTheFirstLaunchOnly) {
    // The link's query becomes the parameters of the deeplink request, in the same order.
    VendorScript::Set(VendorScript::INSTALL_LINK, "https://taleon.example/?network=owl&campaign=spring");
    StartAtHome();
    EXPECT_EQ(WaitForRequest("deeplink/info").Params.dump(), R"({"network":"owl","campaign":"spring"})");
    Relaunch();
    Step(1);
    EXPECT_EQ(Server().Count("deeplink/info"), 1);
    // The latest activation is that of the second launch, which must not pass for a new install.
    EXPECT_EQ(Recorded(AppMetricaSdk::SERVICE, "activate").back()["firstActivationAsUpdate"], true);
}

TEST_F(Stats, QuittingSendsTheTimeSpentButOnlyProductionTellsAppMetrica) {
    // Takes back what the constructor set, before the game starts. The destructor may unset the
    // variable a second time without harm.
    qunsetenv("TALEON_PRODUCTION");
    StartAtHome();
    SkipTime(600);
    Quit();
    // Accepts 600 to 620 seconds: the 600 skipped, plus up to 20 for the start and the quitting.
    EXPECT_NEAR(Server().Last("tandrix/spentTime").Param("seconds").toInt(), 610, 10);
    EXPECT_TRUE(AnalyticsRecorder::Read(AppMetricaSdk::SERVICE).empty());
}

TEST_F(Stats, ARewardedViewReportsItsFunnelAndItsRevenue) {
    StartAtHome();
    Tap("pfHomePageAdButton");
    WaitForDialog<AdDiamondDialog>();
    WaitFor("an open position", [] { return VisibleTexts().contains(Translate("#adButtonTake")); });
    Tap(FindAll("pfAdDiamondItem/pfButton").at(0));
    WaitFor("pfStandInAd");
    // Half a second more than the ad's full length, so that closing it counts as a completed view.
    Step(MaxFullScreenAds::REWARDED_SECONDS + 0.5);
    Tap("CloseStandInAd");

    const StandIn::LoggedRequest reward = WaitForRequest("tandrix/rewardAd");
    EXPECT_EQ(reward.Param("type"), "rewardedVideo");
    EXPECT_EQ(reward.Param("reward"), "1");
    const QString unitId = reward.Param("adId");
    // An empty id would let the comparisons below succeed with nothing but empty values, so the
    // test stops here.
    ASSERT_FALSE(unitId.isEmpty());
    // Request, start and reward have to name the same ad unit, or the funnel could not be put
    // together from them.
    for (const char* step : {"tandrix/requestAd", "tandrix/startAd"}) {
        EXPECT_EQ(WaitForRequest(step).Param("adId"), unitId) << step;
    }
    EXPECT_EQ(Server().Count("tandrix/failAd"), 0);
    EXPECT_EQ(Recorded(AppsFlyerSdk::SERVICE, "rewarded_video").size(), 1U);

    // The network's figures arrive unchanged, and the names that it left out stay out.
    const JsonValue revenue = WaitForRecord(AppMetricaSdk::SERVICE, "adRevenue");
    EXPECT_DOUBLE_EQ(revenue["amount"].get<double>(), 0.0125);
    EXPECT_EQ(revenue["currency"], "USD");
    EXPECT_EQ(revenue["adType"], "rewarded");
    EXPECT_EQ(revenue["adUnitId"], unitId.toStdString());
    EXPECT_EQ(revenue["adNetwork"], "StandIn");
    EXPECT_EQ(revenue["adPlacementName"], ("standin/" + unitId).toStdString());
    EXPECT_EQ(revenue["precision"], "exact");
    for (const char* absent : {"adPlacementId", "adUnitName"}) {
        // A name left out may be missing or null. contains is asked first, because a missing key
        // must not be looked up in a constant value.
        EXPECT_TRUE(!revenue.contains(absent) || revenue[absent].is_null()) << absent;
    }
}

TEST_F(Stats, AFailingProviderDoesNotStopTheNext) {
    // Require throws for a name that the model lacks, so this provider fails on every event given
    // to it.
    struct Broken : IStatsProvider {
        void LogEvent(const StatsEventModel& model) override { model.Require<int>("absent"); }
    };
    StartAtHome();
    // Registered after the start, so the start itself is undisturbed and the tap is the event that
    // fails. The error must end up in the log while AppMetrica still gets its record.
    Get<StatsMediator>()->RegisterStatsProvider(StatsProviderType::TANDRIX, New<Broken>());
    Tap("KeysButton");
    WaitForRecord(AppMetricaSdk::SERVICE, "ui_click");
    EXPECT_TRUE(Log().contains("Exception was throwed during logging event, modelType=UI_CLICK"));
}

} // namespace

} // namespace Taleon
