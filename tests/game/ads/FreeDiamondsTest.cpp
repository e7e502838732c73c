/*
 * These tests earn diamonds by watching ads, from the row of three positions or from the banner
 * among the gifts. A view goes from the tap through the ad and its check at the server to the
 * award request and the reward effect, which must be closed before the next step. Pauses are
 * passed by moving the server's clock. After a view the client's diamonds are compared with the
 * server's, so an award booked on one side only is noticed.
 */
#include "game/ads/diamonds/AdDiamondDialog.h"
#include "game/ads/dummy/AdDummyDialog.h"
#include "game/common/Alert.h"
#include "game/common/WaitDialog.h"
#include "game/common/effects/RewardEffectDialog.h"
#include "game/player/service/PlayerService.h"
#include "game/store/vip/VipDialog.h"
#include "game/support/AdsTest.h"

namespace Taleon {

namespace {

class FreeDiamonds : public AdsTest {
protected:
    // A countdown from 15 shows "00:00:1" and one more digit during its first seconds, which is
    // why the tests compare only that beginning.
    static constexpr int PAUSE_SECONDS = 15;

    void OpenRow() {
        StartAtHome();
        Tap("pfHomePageAdButton");
        WaitForDialog<AdDiamondDialog>();
    }

    static bool OffersAView() { return VisibleTexts().contains(Translate("#adButtonTake")); }

    // Waits for an offer first, because after a pause the button needs a moment to open again.
    void TakePosition(int position) {
        WaitFor("an open position", &OffersAView);
        Tap(FindAll("pfAdDiamondItem/pfButton").at(position));
    }

    // The effect is hidden directly and not tapped away. Waiting for it to be gone keeps it from
    // covering the next button.
    void CollectReward() {
        Dialogs()->Hide(WaitForDialog<RewardEffectDialog>());
        WaitUntilClosed<RewardEffectDialog>();
    }

    // Checks at each call that client and server agree, then gives the gain since the start and
    // not the full balance.
    int Earned() {
        EXPECT_EQ(Get<PlayerService>()->Player()->DiamondCount, Server().Diamonds());
        return Server().Diamonds() - StandIn::START_DIAMONDS;
    }
};

TEST_F(FreeDiamonds, PayTheirPositionsInOrderAndThenCountDown) {
    OpenRow();
    Shot("free-diamonds");
    int expected = 0;
    for (int position = 0; position < 3; ++position) {
        TakePosition(position);
        WatchAd();
        CollectReward();
        // The positions pay 1, 2 and 3 diamonds, so the totals are 1, 3 and 6.
        expected += position + 1;
        EXPECT_EQ(Earned(), expected);
        if (position == 0) {
            EXPECT_TRUE(TextOf("pfAdDiamondItem/TimerText").startsWith("00:00:1"));
            Shot("free-diamonds-waiting");
        }
        Server().AdvanceClock(PAUSE_SECONDS);
    }
    // A countdown from four hours shows 03:59 as soon as a second has passed. The home page button
    // may also still show the full four hours.
    EXPECT_TRUE(TextOf("RefillTimerText").startsWith("03:59:"));
    EXPECT_FALSE(OffersAView());
    Shot("free-diamonds-used");
    EXPECT_TRUE(TextOf("pfHomePageAdButton/TimerText").startsWith("03:59:") ||
                TextOf("pfHomePageAdButton/TimerText").startsWith("04:00:"));
}

TEST_F(FreeDiamonds, AViewIsCheckedThroughAPendingAnswerAndPaysOnce) {
    OpenRow();
    TakePosition(0);
    WaitFor("pfStandInAd");
    Step(2);
    Shot("stand-in-ad");
    WatchAd();
    CollectReward();

    // The first check is answered as pending and has to be repeated for the same view; only then
    // is the award taken, and only once.
    EXPECT_EQ(Server().Paths("ad/*"), (QStringList{"ad/create", "ad/check", "ad/check"}));
    EXPECT_EQ(Server().Last("ad/check").Param("viewId"), Server().Last("ad/create").Param("viewId"));
    EXPECT_EQ(Server().Count("adDiamond/takeAward"), 1);
    EXPECT_EQ(Server().Last("adDiamond/takeAward").Param("adRequestId").toInt(), Server().Player()["id"]);
    EXPECT_EQ(
        Server().Last("tandrix/rewardAd").Params.dump(),
        R"({"type":"rewardedVideo","reason":"freeDiamonds","platform":"appLovin","adId":"standin-rewarded","reward":"1"})");
    EXPECT_EQ(Earned(), 1);
    EXPECT_FALSE(HasDialog<WaitDialog>());
}

TEST_F(FreeDiamonds, AnAdThatIsClosedEarlyPaysNothingAndMayBeTriedAgain) {
    OpenRow();
    TakePosition(0);
    // One second is too short for the reward, so the view is reported as failed and never checked.
    WatchAd(1);
    WaitForText(Translate("#adInvalidTitle"));
    Tap("OkButton");
    WaitUntilClosed<WaitDialog>();
    EXPECT_EQ(Server().Paths("ad/*"), (QStringList{"ad/create", "ad/fail"}));
    EXPECT_EQ(Server().Count("tandrix/failAd"), 1);
    EXPECT_EQ(Earned(), 0);

    // The same position must still be open, since the failed view has not used it up.
    TakePosition(0);
    WatchAd();
    CollectReward();
    EXPECT_EQ(Earned(), 1);
}

TEST_F(FreeDiamonds, WithoutFillTheGamesOwnAdPlaysToItsEndAndPausesForTheVipDialog) {
    ScriptAds(AdScenario::NO_FILL);
    OpenRow();
    TakePosition(0);
    WaitForDialog<AdDummyDialog>();
    // Here the own ad has to be seen to its end: after 6 seconds there is still no button to close
    // it.
    Step(6);
    EXPECT_FALSE(Find("CloseAdButton"));
    Shot("own-ad");

    Tap("VipOfferButton");
    WaitForDialog<VipDialog>();
    // Far more time passes than the ad has shown so far. It must still be there afterwards,
    // because its countdown stands still under the VIP dialog.
    Step(20);
    EXPECT_TRUE(HasDialog<AdDummyDialog>());
    Tap("pfVipDialog/CloseButton");
    // No tap closes the ad. It plays its remaining time and then brings the reward by itself.
    CollectReward();
    EXPECT_EQ(Server().Last("adDiamond/takeAward").Param("dummy"), "True");
    EXPECT_EQ(Earned(), 1);
}

TEST_F(FreeDiamonds, AVipWithoutFillIsToldSo) {
    ScriptAds(AdScenario::NO_FILL);
    Server().GiveVip();
    OpenRow();
    TakePosition(0);
    WaitForDialog<Alert>();
    Tap("OkButton");
    // The request follows the closing of the alert, so it is waited for before its parameters are
    // read. It names no view and no own ad, and earns nothing.
    WaitFor("the request", [&] { return Server().Count("adDiamond/takeAward") == 1; });
    WaitUntilClosed<WaitDialog>();
    EXPECT_EQ(Server().Last("adDiamond/takeAward").Params.dump(), R"({"adRequestId":"0","dummy":"False"})");
    EXPECT_EQ(Earned(), 0);
}

TEST_F(FreeDiamonds, TheBannerOffersTheNextAwardAfterItsCountdown) {
    StartAtHome();
    Tap("GiftToggle");
    WaitForText(Translate("#adDiamondsReward", {{"award", "1"}}));
    Tap("pfFreeDiamondsStockBanner");
    WatchAd();
    CollectReward();
    Shot("free-diamonds-banner");
    EXPECT_TRUE(TextOf("AdDiamondText").startsWith("00:00:1"));

    Server().AdvanceClock(PAUSE_SECONDS);
    // The banner moves on to the second award, worth 2, once the pause has passed on the server's
    // clock.
    WaitForText(Translate("#adDiamondsReward", {{"award", "2"}}));
}

} // namespace

} // namespace Taleon
