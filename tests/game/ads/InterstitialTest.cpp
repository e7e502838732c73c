/*
 * These tests follow the ads shown before a chapter: a countdown, the ad or the game's own
 * replacement, and the offer to hide ads, after which the chapter goes on. Some open a chapter
 * that is due for an ad, others ask the ad service directly and hold the result as a task. Hanging
 * ads and cooldowns are checked by stepping or skipping time to both sides of the limit.
 */
#include "game/ads/AdService.h"
#include "game/ads/dummy/AdDummyDialog.h"
#include "game/ads/dummy/DummyAdProvider.h"
#include "game/ads/ui/AdAlert.h"
#include "game/ads/ui/HideAdDialog.h"
#include "game/common/WaitDialog.h"
#include "game/player/service/PlayerService.h"
#include "game/story/reading/ReadingService.h"
#include "game/support/AdsTest.h"
#include "platform/device/Application.h"

namespace Taleon {

namespace {

class Interstitials : public AdsTest {
protected:
    // Set in the constructor, so that the server has these values before any test starts the game
    // and asks for them.
    Interstitials() {
        Server().SetConfig("adGeneral.fakeAd", "false");
        Server().SetConfig("adGeneral.minChapter", "0");
    }

    // Returns while the countdown is still running, so a test can look at it or step through it.
    void OpenDueChapter() {
        StartAtHome();
        Get<ReadingService>()->RequestReadBook(LIGHTHOUSE, nullptr, {});
        WaitForDialog<AdAlert>();
    }

    // Shared ending of the chapter tests: whatever became of the ad, the reader must reach the
    // text with no wait dialog left over.
    void GoOnToTheChapter() {
        WaitForDialog<HideAdDialog>();
        Shot("hide-ads");
        Tap("pfHideAdDialog/CloseButton");
        EXPECT_EQ(WaitForPrompt(), Prompt::TAP);
        EXPECT_FALSE(HasDialog<WaitDialog>());
    }

    // Skips the chapter and its countdown. The task is returned unawaited, so that the test can
    // act while the ad is up.
    static Task<AdResult> Show() {
        return Get<AdService>()->ShowInterstitialGroup(New<AdInfo>(AdReasonType::STORY), {});
    }
};

TEST_F(Interstitials, ADueChapterRunsTheCountdownTheAdAndTheOfferToHideAds) {
    OpenDueChapter();
    EXPECT_EQ(TextOf("pfAdAlert/TimeText"), "3");
    Step(2);
    EXPECT_EQ(TextOf("pfAdAlert/TimeText"), "1");
    EXPECT_NEAR(Find("pfAdAlert/Progress")->GetComponent<Image>()->FillAmount(), 0.47, 0.05);
    Shot("ad-countdown");
    WatchAd(1);
    GoOnToTheChapter();

    // A short look is enough for this kind of ad: there is no reward, so neither a check nor a
    // failure is sent.
    EXPECT_EQ(Server().Paths("ad/*"), QStringList{"ad/create"});
    EXPECT_EQ(Server().Last("tandrix/startAd").Param("reason"), "storyLoading");
    EXPECT_EQ(Server().Last("tandrix/startAd").Param("chapterId"), "101");
}

TEST_F(Interstitials, WithoutFillTheGamesOwnAdMayBeClosedAfterFiveSeconds) {
    ScriptAds(AdScenario::NO_FILL);
    OpenDueChapter();
    WaitForDialog<AdDummyDialog>();
    Step(4);
    EXPECT_FALSE(Find("CloseAdButton"));
    Shot("own-ad-countdown");
    // The fifth second brings the button: 4 have passed without it.
    Step(1);
    ASSERT_TRUE(Find("CloseAdButton"));
    Tap("CloseAdButton");
    GoOnToTheChapter();
    EXPECT_EQ(Server().Last("tandrix/startAd").Param("type"), "pageDummy");
}

TEST_F(Interstitials, AHungAdIsAbandonedAfterThirtySeconds) {
    ScriptAds(AdScenario::HANG);
    OpenDueChapter();
    // The time limit runs from the showing of the ad, so the steps are counted from there: at 29
    // seconds the ad still blocks, at 31 it has been given up.
    WaitFor("the ad", [] { return Get<AdService>()->LastShowtime() != 0; });
    Step(29);
    EXPECT_FALSE(HasDialog<HideAdDialog>());
    Step(2);
    EXPECT_TRUE(HasDialog<HideAdDialog>());
    GoOnToTheChapter();
}

TEST_F(Interstitials, OneThatLeftTheGameGetsFifteenSecondsAfterTheReturn) {
    ScriptAds(AdScenario::HANG);
    StartAtHome();
    const Task<AdResult> ad = Show();
    Step(2);
    Application::PauseChanged()(true);
    // The absence alone is longer than the usual thirty seconds, yet it must not end the ad. After
    // the return, 14 seconds are too few, and the fifteenth falls within the 2 allowed below.
    Step(35);
    Application::PauseChanged()(false);
    Step(14);
    EXPECT_FALSE(ad.IsCompleted());
    // An ad given up in this way still counts as shown.
    EXPECT_TRUE(Await(ad, 2).IsShowed);
}

TEST_F(Interstitials, AreSparedToPayersAndTheOwnAdKeepsItsCooldown) {
    Server().SetConfig("dummyCooldown", "600");
    StartAtHome();
    Get<DummyAdProvider>()->IsForcedInterstitialDummy = true;
    const Task<AdResult> ad = Show();
    Tap("CloseAdButton");
    EXPECT_EQ(Await(ad).Context->AdDiamondType, AdDiamondType::INTERSTITIAL_DUMMY);
    EXPECT_FALSE(Get<AdService>()->CanShowAnyInterstitialAd());
    // The cooldown is inclusive: after exactly 600 seconds an ad may be shown again.
    SkipTime(600);
    EXPECT_TRUE(Get<AdService>()->CanShowAnyInterstitialAd());

    // Set only after the cooldown has passed, so that the refusal can come from nothing but the
    // payment.
    Get<PlayerService>()->Player()->Donator = true;
    EXPECT_FALSE(Get<AdService>()->CanShowAnyInterstitialAd());
}

} // namespace

} // namespace Taleon
