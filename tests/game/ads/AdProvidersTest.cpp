/*
 * These tests put the ad providers through loading, showing, reward and failure without a real
 * network. A scenario is scripted first, then a provider is started with a recording validator,
 * and each view is held as a task while the test watches or closes the ad. The result is compared
 * as a short text, together with the validator calls made on the way. Several tests reuse one
 * provider for a series of views, so what one view leaves behind can affect the next.
 */
#include "game/ads/providers/AdProviderSupport.h"
#include "game/ads/providers/NoneAdService.h"
#include "game/ads/providers/applovin/AppLovinService.h"
#include "game/ads/providers/fake/FakeAdService.h"
#include "platform/vendors/VendorScript.h"
#include "platform/vendors/ads/MaxSdk.h"
#include "support/SceneTest.h"

namespace Taleon {

namespace {

// Notes each call and leaves the decision to the real NoneAdValidator, so the order of calls can
// be compared as one text.
class RecordingValidator final : public IAdValidator {
public:
    Task<> Create(QString viewId, QString adId, QString userId, AdType adType) override {
        Calls += "create " + adId;
        return _judge.Create(viewId, adId, userId, adType);
    }
    Task<> Fail(QString viewId) override {
        Calls += "fail";
        return _judge.Fail(viewId);
    }
    Task<bool> Check(QString viewId) override {
        Calls += "check";
        // To disagree, it asks about a view that was not created, so that the refusal comes from
        // the validator itself.
        return _judge.Check(Agrees ? viewId : "another");
    }

    QStringList Calls;
    bool Agrees = true;

private:
    NoneAdValidator _judge;
};

class AdProviders : public SceneTest {
protected:
    static void Script(AdScenario scenario) { VendorScript::Set(VendorScript::ADS, EnumName(scenario)); }

    // Init is awaited here, so a failed start is thrown out of this method. An empty pageId sets
    // the provider up without page ads.
    Ref<IAdService> StartMediation(const QString& pageId = "page") {
        const auto provider = New<AppLovinService>(New<MaxSdk>());
        Await(provider->Init({.AppLovinConfig = AppLovinConfig{"reward", pageId, false, "project"}}, "7", _validator));
        return provider;
    }

    Ref<IAdService> StartFake(const FakeConfig& config) {
        const auto provider = New<FakeAdService>();
        Await(provider->Init({.FakeConfig = config}, "7", _validator));
        return provider;
    }

    void Watch(double seconds) {
        WaitFor("pfStandInAd");
        Step(seconds);
        Tap("CloseStandInAd");
    }

    // Gives "OK" or the name of the reason. Only AdException is turned into text; anything else
    // reaches the test and fails it.
    std::string Outcome(const Task<>& task) {
        try {
            Await(task);
            return "OK";
        } catch (const AdException& failure) {
            return EnumName(failure.Reason).toStdString();
        }
    }

    std::string TakeCalls() { return std::exchange(_validator->Calls, {}).join(", ").toStdString(); }

    const Ref<RecordingValidator> _validator = New<RecordingValidator>();
};

TEST_F(AdProviders, ARewardedViewEndsAsTheNetworkAndTheServerDecide) {
    using enum AdScenario;
    // A Watched time of 0 marks the cases in which no ad comes up. The validator is first called
    // when an ad was loaded, so the two load failures leave no calls, while a failed display
    // leaves a create and a fail.
    const struct {
        AdScenario Scenario;
        double Watched;
        bool ServerAgrees;
        const char* Outcome;
        const char* Calls;
    } cases[] = {
        {NO_FILL, 0, true, "NO_VIDEO", ""},
        {LOAD_ERROR, 0, true, "UNKNOWN", ""},
        {DISPLAY_FAILURE, 0, true, "UNKNOWN", "create id, fail"},
        {NORMAL, 6, true, "OK", "create id, check"},
        {NORMAL, 6, false, "VALIDATION_FAULT", "create id, check"},
        {LATE_REWARD, 6, true, "OK", "create id, check"},
        {OVERDUE_REWARD, 6, true, "CLOSED", "create id, fail"},
        // The overdue reward has arrived by now, and must not pay for a view that is cut short.
        {NORMAL, 1, true, "CLOSED", "create id, fail"},
    };
    // One provider serves all cases on purpose, since the last case depends on the overdue reward
    // of the case before it.
    const Ref<IAdService> provider = StartMediation();
    for (const auto& c : cases) {
        // The pointer difference is the index of the case, which is printed with a failure.
        SCOPED_TRACE(&c - cases);
        Script(c.Scenario);
        _validator->Agrees = c.ServerAgrees;
        const Task<> view = provider->ShowRewardedVideo("id", {});
        if (c.Watched > 0) {
            Watch(c.Watched);
        }
        EXPECT_EQ(Outcome(view), c.Outcome);
        EXPECT_EQ(TakeCalls(), c.Calls);
        // Leaves time for an overdue reward to arrive before the next view begins.
        Step(2);
    }
}

TEST_F(AdProviders, ASecondPlayWaitsForTheFirstAndDisposalCancelsIt) {
    const Ref<IAdService> provider = StartMediation();
    const Task<> first = provider->ShowPageVideo({});
    const Task<> second = provider->ShowPageVideo({});
    Step(1);
    // Two views were asked for, but only one ad may be on the screen. The second starts after the
    // first is closed.
    EXPECT_EQ(FindAll("pfStandInAd").size(), 1U);
    Watch(0.1);
    EXPECT_EQ(Outcome(first), "OK");
    Step(1);
    // Page views pay no reward, so they are created but neither checked nor failed, even when
    // closed after a tenth of a second.
    EXPECT_EQ(TakeCalls(), "create page, create page");

    provider->Dispose();
    EXPECT_TRUE(second.IsCanceled());
}

TEST_F(AdProviders, MediationRefusesWhatItWasNotSetUpFor) {
    const Ref<IAdService> provider = StartMediation("");
    EXPECT_EQ(Outcome(provider->ShowPageVideo({})), "NOT_INITIALIZED");
    // A configuration without the AppLovin part is refused at Init, whereas a missing page id only
    // shows when a page video is asked for.
    EXPECT_EQ(Outcome(provider->Init({}, "7", _validator)), "UNKNOWN");
    Script(AdScenario::NO_START);
    EXPECT_THROW(StartMediation(), AdException);
}

TEST_F(AdProviders, BannersReportTheirPlaceAndGoAway) {
    // Both providers have to keep the same rules for banners, so they go through the same steps.
    for (const Ref<IAdService>& provider : {StartMediation(), StartFake({})}) {
        std::vector<Rect> layouts;
        provider->OnBannerAdLoaded.Subscribe(this, [&](const QString&, Rect layout) { layouts.push_back(layout); });
        Await(provider->ShowBanner("id", BannerPosition::BOTTOM_CENTER));
        Step(0.5);
        // The load must be reported exactly once. The test stops here otherwise, because the next
        // line reads the first entry.
        ASSERT_EQ(layouts.size(), 1U);
        EXPECT_GT(layouts[0].Width, layouts[0].Height);

        Await(provider->HideBanner("id"));
        Step();
        EXPECT_FALSE(Find("Banner"));
        EXPECT_EQ(provider->GetBannerLayout("id"), Rect());
        // The position 2 is unknown to the provider. The exception comes from the call itself, as
        // the returned task is not awaited.
        EXPECT_THROW(provider->ShowBanner("id", BannerPosition(2)), KeyNotFoundException);
    }
}

TEST_F(AdProviders, TheTestProviderFollowsItsConfiguration) {
    // Success of the request and presence of a video are separate switches: without the first the
    // request fails, without the second there is nothing to show.
    EXPECT_EQ(Outcome(StartFake({.HasRewardVideo = true})->RequestRewardedVideo({})), "UNKNOWN");
    EXPECT_EQ(Outcome(StartFake({.RewardRequestSuccess = true})->ShowRewardedVideo("id", {})), "NO_VIDEO");

    const auto provider = StartFake({.RewardRequestSuccess = true, .HasRewardVideo = true, .RequestDelay = 500});
    const CancellationSource giveUp;
    const Task<> first = provider->ShowRewardedVideo("first", {});
    const Task<> second = provider->ShowRewardedVideo("second", giveUp.Token());
    Tap("CloseFakeAd");
    EXPECT_EQ(Outcome(first), "OK");
    Step(1);
    // The second view is cancelled while its ad is up. The ad still has to be closed by a tap, and
    // the validator is told of a failure although the first view was checked.
    giveUp.Cancel();
    Tap("CloseFakeAd");
    EXPECT_TRUE(second.IsCanceled());
    EXPECT_EQ(TakeCalls(), "create first, check, create second, fail");
}

TEST_F(AdProviders, TheProviderWithoutAdsShowsNothing) {
    const auto provider = New<NoneAdService>();
    EXPECT_EQ(Outcome(provider->ShowRewardedVideo("id", {})), "OK");
    EXPECT_EQ(Outcome(provider->RequestPageVideo({})), "NO_VIDEO");
    // Enabling the provider changes nothing for page videos: it has none either way.
    provider->Disabled = false;
    EXPECT_EQ(Outcome(provider->ShowPageVideo({})), "NO_VIDEO");
}

} // namespace

} // namespace Taleon
