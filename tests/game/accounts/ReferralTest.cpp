/*
 * These tests drive the game's interface by taps and then compare what is shown with what the test
 * server was sent. The referral tests move one code between two player accounts by switching the
 * device and relaunching, and the rating tests follow the prompt from a finished chapter to its
 * later reappearance. Time is stepped or skipped, not waited for, so limits of days can be checked
 * on both sides. Much of each test relies on the order of identity change, relaunch and dialog.
 */
#include "core/settings/SettingsData.h"
#include "game/accounts/AccountsTest.h"
#include "game/accounts/rate/RateAppDialog.h"
#include "game/accounts/rate/RateService.h"
#include "game/accounts/referral/ReferralDialog.h"
#include "game/accounts/referral/TaleonDeeplinks.h"
#include "game/common/TextInputDialog.h"
#include "game/common/effects/RewardEffectDialog.h"
#include "game/story/screen/StoryScreen.h"

namespace Taleon {

namespace {

class Referral : public AccountsTest {
protected:
    void OpenReferral() {
        Tap("GiftToggle");
        Tap("pfFriendsStockBanner");
        WaitForDialog<ReferralDialog>();
    }

    // Needs the referral dialog to be open already. It returns as soon as OK is tapped, so each
    // caller goes on with CloseAlert for the answer it expects.
    void EnterCode(const QString& code) {
        Tap("CodeInputButton");
        WaitForDialog<TextInputDialog>();
        Type(code);
        Tap("pfTextInputDialog/OkButton");
    }
};

TEST_F(Referral, TheOwnerTakesTheAwardOnceAFriendHasReadAChapter) {
    StartAtHome();
    OpenReferral();
    const QString code = TextOf("CodeText");
    Tap("ShareButton");
    Tap("CopyShared");
    EXPECT_EQ(Application::Clipboard(), "https://taleon.example/invite?code=" + code);
    EXPECT_FALSE(Find("InstallAwardButton"));

    SkipTime(60);
    // The stored login goes first and the device changes before the relaunch, so that the game
    // comes up as another player. The code survives the switch because it is held in a local
    // variable.
    Get<AuthUserService>()->ClearAuthUser();
    UseDevice("friend");
    Relaunch();
    CloseDialogs();
    OpenReferral();
    EnterCode("NOSUCH");
    CloseAlert(Translate("#codeStatusNotFound"));
    EnterCode(code);
    CloseAlert(Translate("#codeStatusOk"));
    EXPECT_FALSE(Find("CodeFriendContainer"));
    Server().FinishChapters(1);

    Get<AuthUserService>()->ClearAuthUser();
    UseDevice(DEVICE_ID);
    Relaunch();
    CloseDialogs();
    OpenReferral();
    Shot("referral");
    EXPECT_EQ(TextOf("InstallProgressText"), "1/10");
    Tap("InstallAwardButton");
    WaitForDialog<RewardEffectDialog>();
    // The exact total is compared, so an award paid twice would fail here as well as one not paid.
    EXPECT_EQ(Get<PlayerService>()->Player()->DiamondCount, StandIn::START_DIAMONDS + 5);
    EXPECT_FALSE(Find("InstallAwardButton"));
}

TEST_F(Referral, ACodeCanBeEnteredUntilTheFourthDayEnds) {
    StartAtHome();
    // The skips add up: 95 hours lie just before the end of the fourth day at 96, and 2 more make
    // 97, just after it.
    for (const auto& [hours, offered] : {std::pair(95, true), {2, false}}) {
        SkipTime(hours * 3600LL);
        CloseDialogs();
        OpenReferral();
        EXPECT_EQ(bool(Find("CodeFriendContainer")), offered);
    }
}

TEST_F(Referral, ALinkThatComesBeforeTheLoginIsActedOnAfterIt) {
    Launch();
    // The services exist before the terms are accepted, which gives a moment to hand over links
    // while nobody is logged in.
    WaitFor("the services", [] { return bool(AppContext::Container()); });
    Get<IDeeplinksTracking>()->OnDeeplinkParams({{"code", "TALE2"}, {"network", "ads"}, {"startBook", "4"}});
    // The empty code, the "none" book and the late adSet must neither replace what the first link
    // brought nor cause a second request, so the counts below stay at 1 and book 4 is opened.
    Get<IDeeplinksTracking>()->OnDeeplinkParams({{"code", ""}, {"adSet", "spring"}, {"startBook", "none"}});
    AcceptTerms();
    WaitForScreen<StoryScreen>();
    EXPECT_EQ(Server().Count("referral/code"), 1);
    EXPECT_EQ(Server().Count("deeplink/info"), 1);
    EXPECT_EQ(Server().Last("referral/code").Params.dump(), R"({"code":"TALE2","linkType":"link"})");
    EXPECT_EQ(Server().Last("deeplink/info").Params.dump(), R"({"network":"ads"})");
    EXPECT_EQ(Server().Last("progress/read").Param("bookId"), "4");
}

using Rating = AccountsTest;

TEST_F(Rating, FiveStarsForAChapterBringThePrompt) {
    PlayScript("@author The end.\n");
    ReadToEnd();
    Tap("pfTakeAwayRewardButton");
    WaitForDialog<RewardEffectDialog>();
    TapScenery();
    WaitFor("ContainerStars");
    Tap(Find("ContainerStars")->Children().back());
    Tap("pfRateChapterDialogNew/CloseButton");
    Tap("RateLaterButton");
    EXPECT_EQ(SettingsData::RateApp(), RateType::LATER);
}

TEST_F(Rating, LaterSilencesThePromptForAWhileAndRatingForGood) {
    StartAtHome();
    const auto service = Get<RateService>();
    // Both conditions are needed: 5 is refused until the level is raised, and with the level
    // raised 4 is still refused.
    EXPECT_FALSE(service->CanRateApp(5));
    Get<PlayerService>()->Player()->Level = 1;
    EXPECT_FALSE(service->CanRateApp(4));
    EXPECT_TRUE(service->CanRateApp(5));

    // The task is kept and awaited only after the tap, since it is the tap that lets it finish.
    Task<> prompt = service->ShowRateDialog();
    WaitForDialog<RateAppDialog>();
    Shot("rate-app");
    Tap("RateLaterButton");
    Await(prompt);
    // The pause of 720000 seconds, or 200 hours, is exclusive: at exactly 720000 the prompt is
    // still refused, one second later it is allowed. The sum is made in 64 bits because the factor
    // 1000 turns seconds into milliseconds.
    for (const int passed : {720000, 720001}) {
        FrameClock::SetSteppedNow((SettingsData::RateTime() + qint64(passed)) * 1000);
        EXPECT_EQ(service->CanRateApp(5), passed > 720000);
    }

    QString opened;
    Application::UrlOpened().Subscribe(this, [&](const QString& url) { opened = url; });
    // The order matters, as the captured address is not reset between rounds: the submitted review
    // must open no store page, and only the failed one falls back to it.
    for (const QString answer : {"SubmitReview", "FailReview"}) {
        CloseDialogs();
        prompt = service->ShowRateDialog();
        Tap("RateNowButton");
        Tap(answer);
        Await(prompt);
        EXPECT_EQ(opened.startsWith("market://details?id="), answer == "FailReview");
    }
    // This is longer than the pause tested above, so a refusal now comes from the rating given and
    // not from the waiting time.
    SkipTime(1000000);
    EXPECT_FALSE(service->CanRateApp(5));
}

} // namespace

} // namespace Taleon
