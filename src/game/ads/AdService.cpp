/*
 * Runs rewarded and interstitial ads from the choice of an ad to its result. `StartAds` must come
 * first, since it sets up the provider, settings and VIP state that the other methods read. Each
 * group method opens a flow, tries the provider's ad and, if nothing was shown, falls back to the
 * game's own dummy ad. Pause events and the SDK's reward event arrive separately and leave flags
 * that the running flow reads, so one flow at a time is assumed. Failures become an `AdResult`
 * whose `IsShowed` decides whether a fallback may follow.
 */
#include "game/ads/AdService.h"

#include "core/events/MessageBus.h"
#include "core/l10n/LangUtils.h"
#include "core/settings/SettingsData.h"
#include "core/stats/StatsEvents.h"
#include "core/util/TimeUtils.h"
#include "game/ads/AdEndpoints.h"
#include "game/ads/WaitDialogPreloader.h"
#include "game/ads/dummy/DummyAdProvider.h"
#include "game/ads/providers/AdProviderSupport.h"
#include "game/ads/providers/applovin/AppLovinService.h"
#include "game/base/config/GameConfig.h"
#include "game/common/DialogManagerHelper.h"
#include "game/player/service/PlayerService.h"
#include "game/player/tasks/DailyTaskService.h"
#include "game/store/vip/VipService.h"
#include "platform/device/Application.h"
#include "platform/vendors/ads/MaxSdk.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("AdService");

bool IsRussian() {
    return LangUtils::ValueOf(SettingsData::Lang()) == Lang::RU;
}

template <class Config>
QString UnitId(const std::optional<Config>& config, AdType type) {
    // Without a configuration for the network the id is empty, and the caller goes on with that.
    if (!config) {
        return {};
    }
    return type == AdType::REWARDED ? config->RewardId : config->PageId;
}

/// Those who stop waiting for an ad count it as over.
Task<> IgnoreCancellation(Task<> task) {
    // Only cancellation is swallowed; other exceptions reach the caller, which has its own
    // handling for them.
    try {
        co_await task;
    } catch (const OperationCanceledException&) {
        co_return;
    }
}

} // namespace

void AdService::Describe(Injections<AdService>& d) {
    d.Inject(&AdService::_dummyAdProvider, &AdService::_dialogs, &AdService::_preloader, &AdService::_apiClient,
             &AdService::_playerService, &AdService::_gameConfig, &AdService::_dailyTaskService,
             &AdService::_vipService, &AdService::_mediationSdk, &AdService::_adShowPublisher,
             &AdService::_adRevenuePublisher);
}

Task<> AdService::StartAds() {
    const Ref<IAdService> provider = AppContext::Resolve<IAdService>();
    // Reads the player's id, so the player must be loaded by now. The provider is initialised
    // before `Init` subscribes to it.
    co_await provider->Init(_gameConfig->AdConfig(), QString::number(_playerService->Player()->Id),
                            AppContext::Resolve<IAdValidator>());
    co_await Init(provider, AppContext::Resolve<AdGeneralEndpoint>(), _gameConfig->AdGeneral().IsFake());
}

Task<> AdService::Init(Ref<IAdService> adProvider, Ref<AdGeneralEndpoint> adGeneralEndpoint, bool fake) {
    _adProvider = adProvider;
    _fake = fake;
    // An absent answer gives the default settings; a request that throws ends the start-up before
    // any subscription is made.
    _adSettings = (co_await adGeneralEndpoint->GetAdSettings()).value_or(AdSettingsDescriptor::Default());
    _vip = co_await _vipService->Get(true);

    _mediationSdk->Rewarded->ReceivedReward.Subscribe(this, [this] {
        // The flag is kept for the result of the running flow. `_shownRewarded` is set only while
        // an ad is being awaited, so a reward that comes outside that time sets the flag and
        // nothing more.
        _isRewarded = true;
        if (_shownRewarded) {
            OnRewardEarned(*_shownRewarded);
        }
    });
    _vipService->AddOnVipChanged(this, [this](const VipChangedEvent& event) { _vip = event.Vip; });
    _adProvider->OnAdRevenue.Subscribe(
        this, [this](const AdRevenueInfo& info) { _adRevenuePublisher->Publish(AdRevenueEvent::RECEIVED, {info}); });
}

void AdService::OnApplicationPause(bool paused) {
    // Set by the return as well as by the pause, and cleared only when a flow or a timer starts.
    // It therefore means "was away at some point", not "is away now".
    _isAppMinimized = true;
    // Once true it stays true through later pauses, so a waiter that polls late does not miss the
    // return.
    _isAppReturned = _isAppReturned || !paused;
}

void AdService::HideLoader() {
    _preloader->Hide();
}

void AdService::ShowExternalAd(const QString& url) {
    Application::OpenUrl(url);
}

Finally AdService::BeginFlow() {
    _preloader->Show();
    OnStartAd();
    // The caller must keep the returned guard in a variable: its destruction hides the loader and
    // ends the flow, also when an exception leaves the method.
    return Finally([this] {
        HideLoader();
        OnFinishAd();
    });
}

bool AdService::IsMediated() const {
    return bool(_adProvider.As<AppLovinService>());
}

bool AdService::CanShowDummyAd() const {
    // A VIP is spared the game's own ads. A null `_vip` counts as having no VIP.
    return _dummyAdProvider->CanShowAdDummy() && !(_vip && _vip->HasVip());
}

Ref<AdContext> AdService::PrepareContext(const Ref<AdInfo>& info, AdType type, int reward) {
    const AdConfig& config = _gameConfig->AdConfig();
    // Each provider other than AppLovin is reported as AdMob here, the fake one included.
    info->Platform = IsMediated() ? AdPlatform::APPLOVIN : AdPlatform::AD_MOB;
    info->AdId = IsMediated() ? UnitId(config.AppLovinConfig, type) : UnitId(config.AdmobConfig, type);
    const int playerId = _playerService->Player()->Id;
    return type == AdType::REWARDED
               ? New<AdContext>(info, reward, playerId, AdDiamondType::REWARDED, AdTypeConstants::REWARDED)
               : New<AdContext>(info, reward, playerId, AdDiamondType::INTERSTITAL, AdTypeConstants::INTERSTITIAL);
}

Task<Ref<AdContext>> AdService::PrepareDummyContext(Ref<AdInfo> info, AdType type, int reward) {
    // Writes into the caller's `info`, replacing the platform and id that a failed attempt with
    // the provider's ad may have left there.
    info->Platform = AdPlatform::DUMMY;
    info->AdId = "";
    // A dummy view is identified by an id from the server, where the provider's ad uses the
    // player's id. If this request throws, no dummy ad is shown.
    const int requestId = co_await _apiClient->AdDummy()->GetRequestId();
    co_return type == AdType::REWARDED
        ? New<AdContext>(info, reward, requestId, AdDiamondType::REWARDED_DUMMY, AdTypeConstants::REWARDED_DUMMY)
        : New<AdContext>(info, reward, requestId, AdDiamondType::INTERSTITIAL_DUMMY,
                         AdTypeConstants::INTERSTITIAL_DUMMY);
}

void AdService::Report(const QString& topic, const AdContext& context) const {
    // The amount goes out only with the `REWARD` topic; the other topics carry an empty value.
    _adShowPublisher->Publish(topic, {context.AdType, context.Info,
                                      topic == AdShowEvent::REWARD ? std::optional(context.Reward) : std::nullopt});
}

Task<> AdService::ShowInvalidedAdAlert() {
    return DialogManagerHelper::ShowAlert(_dialogs.Get(), "#adInvalidTitle", "#adInvalidDescription");
}

Task<> AdService::ShowRewardedNotEnabledDialog() {
    return DialogManagerHelper::ShowAlert(_dialogs.Get(), "#adNotEnabledTitle", "#adNotEnabledDescription");
}

Task<> AdService::LoadInBackground(Task<> load, QString failureText) {
    try {
        // A cancelled load is not logged as a failure.
        co_await IgnoreCancellation(load);
    } catch (...) {
        AdProviderSupport::LogBackgroundLoad(LOG, failureText, std::current_exception());
    }
}

bool AdService::IsRewardedEnabledByLang() const {
    return IsRussian() ? _adSettings.RewardedEnabledRu : _adSettings.RewardedEnabledEn;
}

Task<AdResult> AdService::ShowRewardedGroup(int reward, Ref<AdInfo> info, bool checkAdResult, CancellationToken token) {
    // Both flags are cleared before the ad starts, or a reward or pause from an earlier ad would
    // count for this one.
    _isRewarded = false;
    _isAppMinimized = false;
    const Finally flow = BeginFlow();
    AdResult result;
    // The AppLovin switch matters only when AppLovin is the provider; with another one this is
    // true.
    const bool enabledByConfig = !IsMediated() || _gameConfig->AdGeneral().IsAppLovinRewardedEnabled();
    if (enabledByConfig && !_dummyAdProvider->IsForcedRewardedDummy && _adProvider->HasRewardVideo()) {
        LOG->Trace("try show rewarded video");
        result = co_await ShowRewardedAd(PrepareContext(info, AdType::REWARDED, reward), token);
    }
    // Reached when the provider's ad was not tried or reported that nothing was shown. An ad that
    // failed after it had appeared comes back with `IsShowed` true and gets no replacement.
    if (!result.IsShowed && CanShowDummyAd()) {
        LOG->Trace("try show rewarded dummy ad");
        result = co_await ShowRewardedDummyAd(co_await PrepareDummyContext(info, AdType::REWARDED, reward));
    }
    // No context means that no ad was tried, and a `REWARDED` one that the provider showed nothing
    // and no dummy followed. A dummy context that was not shown means the player became a VIP
    // meanwhile, which needs no message.
    if (checkAdResult && !result.IsShowed &&
        (!result.Context || result.Context->AdDiamondType == AdDiamondType::REWARDED)) {
        co_await ShowRewardedNotEnabledDialog();
    }
    co_return result;
}

Task<AdResult> AdService::TryShowRewardedGroup(int reward, Ref<AdInfo> info, bool checkAdResult,
                                               CancellationToken token) {
    try {
        co_return co_await ShowRewardedGroup(reward, info, checkAdResult, token);
    } catch (...) {
        LOG->Warn("The rewarded flow failed", std::current_exception());
    }
    // The caller gets a result instead of the exception: shown, and without a context.
    co_return AdResult{.IsShowed = true};
}

// The second value of the result tells whether the reward is due. If the application never paused,
// a normal end is enough; if it paused, the SDK must have reported the reward. So paused without a
// report gives false, and paused with one gives true.
Task<AdResult> AdService::ShowRewardedAd(Ref<AdContext> context, CancellationToken token) {
    Report(AdShowEvent::REQUEST, *context);
    Report(AdShowEvent::START, *context);
    std::exception_ptr failure;
    _shownRewarded = context;
    try {
        co_await IgnoreCancellation(_adProvider->ShowRewardedVideo(context->Info->AdId, token));
    } catch (...) {
        // Stored so that `_shownRewarded` is cleared on both paths, and because the handler has to
        // be awaited, which a catch block does not allow.
        failure = std::current_exception();
    }
    _shownRewarded = nullptr;
    if (failure) {
        co_return co_await HandleRewardedAdException(failure, context, token);
    }
    Report(AdShowEvent::REWARD, *context);
    Dispatch(AdRewardEvent(AdRewardEvent::REWARDED, context->Info->AdId));
    // Where an ad pauses the application, only the SDK knows whether it was watched.
    co_return AdResult{true, _isRewarded || !_isAppMinimized, context};
}

Task<AdResult> AdService::HandleRewardedAdException(std::exception_ptr failure, Ref<AdContext> context,
                                                    CancellationToken token) {
    const auto* refusal = ExceptionAs<AdException>(failure);
    // Only an `AdException` that says so counts as nothing shown. An unknown exception is taken as
    // shown, which rules out the dummy ad.
    const bool shown = !refusal || !refusal->NothingWasShown();
    if (shown) {
        Report(AdShowEvent::FAIL, *context);
        LOG->Warn("ShowRewarded exception: adException status:" +
                  (refusal ? EnumName(refusal->Reason) + ", ex=" : QString()) + DescribeException(failure));
    }
    // Starts a new load only when the previous one has ended, so two never run side by side. It
    // comes before the alert, so loading goes on while the player reads.
    if (_rewardedLoad.IsCompleted()) {
        _rewardedLoad = LoadInBackground(_adProvider->RequestRewardedVideo(token), "Reward video not loaded");
    }
    if (shown) {
        co_await ShowInvalidedAdAlert();
    }
    // Sent whether or not anything was shown, so listeners hear of each failure.
    Dispatch(AdRewardEvent(AdRewardEvent::ERROR, context->Info->AdId));
    co_return AdResult{shown, false, context};
}

Task<AdResult> AdService::ShowRewardedDummyAd(Ref<AdContext> context) {
    // The player may have become a VIP while the request id was on its way.
    if (!CanShowDummyAd()) {
        co_return AdResult{false, false, context};
    }
    try {
        Report(AdShowEvent::START, *context);
        co_await _dummyAdProvider->ShowRewardedAd();
        Report(AdShowEvent::REWARD, *context);
        co_return AdResult{true, true, context};
    } catch (...) {
        LOG->Warn("ShowRewardedDummyAd failed, ex = " + DescribeException(std::current_exception()));
    }
    co_await ShowInvalidedAdAlert();
    // A failed dummy ad counts as shown but earns nothing, so the caller adds no further message.
    co_return AdResult{true, false, context};
}

bool AdService::IsInterstitialEnabledByConfig() const {
    return !IsMediated() || _gameConfig->AdGeneral().IsAppLovinInterstitialEnabled();
}

bool AdService::CanShowAnyInterstitialAd() const {
    const Ref<PlayerModel> player = _playerService->Player();
    const bool enabledByLang = IsRussian() ? _adSettings.InterstitialEnabledRu : _adSettings.InterstitialEnabledEn;
    // Any one of these is enough to refuse: fake ads, a donator, no ads planned for the player's
    // level, or a language that is switched off. `ShowInterstitialGroup` does not repeat these
    // checks, so its callers need to ask here first.
    if (_fake || player->Donator || _gameConfig->AdGeneral().GetAdCountInChapter(player->Level) <= 0 ||
        !enabledByLang) {
        return false;
    }
    const bool hasRealAd =
        !_dummyAdProvider->IsForcedInterstitialDummy && _adProvider->HasPageVideo() && IsInterstitialEnabledByConfig();
    return hasRealAd || _dummyAdProvider->CanShowAdDummy();
}

Task<AdResult> AdService::ShowInterstitialGroup(Ref<AdInfo> info, CancellationToken token) {
    const Finally flow = BeginFlow();
    AdResult result;
    if (IsInterstitialEnabledByConfig() && !_dummyAdProvider->IsForcedInterstitialDummy) {
        result = co_await ShowInterstitialAd(PrepareContext(info, AdType::INTERSTITIAL, 0), token);
    }
    if (!result.IsShowed && CanShowDummyAd()) {
        result = co_await ShowInterstitialDummyAd(co_await PrepareDummyContext(info, AdType::INTERSTITIAL, 0));
    }
    // Shown also covers an ad that broke off or ran out of time, so those count towards the daily
    // task too.
    if (result.IsShowed) {
        _dailyTaskService->SendEvent(DailyTaskType::WATCH_AD);
    }
    co_return result;
}

Task<AdResult> AdService::ShowInterstitialAd(Ref<AdContext> context, CancellationToken token) {
    Report(AdShowEvent::REQUEST, *context);
    // Noted before the outcome is known, so a failed attempt moves the time as well.
    _lastShowTime = DateTimeExtension::Timestamp(FrameClock::UtcNow().toLocalTime());
    Report(AdShowEvent::START, *context);
    const CancellationSource stopTimeout;
    std::exception_ptr failure;
    try {
        // A race between the ad and its timer. `AdTimeCancel` has no normal end, so this completes
        // without an exception only when the ad itself does.
        co_await WhenAny({AdTimeCancel(stopTimeout.Token()), _adProvider->ShowPageVideo(token)});
    } catch (...) {
        failure = std::current_exception();
    }
    // Ends the timer when the ad has won; otherwise it would go on polling the flags that the next
    // flow resets.
    stopTimeout.Cancel();

    // The handler runs only after a failure and decides whether the attempt still counts as shown.
    const bool shown = !failure || co_await HandleInterstitialAdException(failure, context, token);
    if (shown) {
        _adShowPublisher->Publish(AdShowEvent::SHOWN);
    }
    Dispatch(AdInterstitialEvent(shown ? AdInterstitialEvent::SHOWN : AdInterstitialEvent::ERROR, context->Info->AdId));
    co_return AdResult{shown, false, context};
}

/// Fails when an ad has had its time. One that sent the application to the background gets half of it anew after the
/// return.
Task<> AdService::AdTimeCancel(CancellationToken stop) {
    _isAppMinimized = false;
    _isAppReturned = false;
    // Counts in steps of one so that a pause is noticed between them. With a limit of 30, an ad
    // that sends the application away during the tenth step leaves the loop there and gets 15 more
    // after the return.
    for (int elapsed = 0; float(elapsed) < AD_CANCEL_TIMEOUT && !_isAppMinimized; ++elapsed) {
        co_await Delay(1, stop);
    }
    if (_isAppMinimized) {
        // Time spent away is not counted. If the application is already back, this passes at once.
        co_await WaitUntil([this] { return _isAppReturned; }, stop);
        co_await Delay(AD_CANCEL_TIMEOUT / 2, stop);
    }
    throw OperationCanceledException("The interstitial did not end in time");
}

/// Whether the failed ad counts as shown.
Task<bool> AdService::HandleInterstitialAdException(std::exception_ptr failure, Ref<AdContext> context,
                                                    CancellationToken token) {
    _adShowPublisher->Publish(AdShowEvent::EX);
    if (_pageLoad.IsCompleted()) {
        // As with rewarded ads, a running load is left alone.
        _pageLoad = LoadInBackground(_adProvider->RequestPageVideo(token), "Page video not loaded");
    }
    // There are three outcomes. An exception that is no `AdException`, such as the timer's, counts
    // as shown and brings no alert. A refusal with nothing shown gives false, which opens the way
    // to the dummy ad. Any other refusal alerts the player and counts as shown.
    const auto* refusal = ExceptionAs<AdException>(failure);
    if (!refusal) {
        LOG->Warn("ShowInterstitialAd " + DescribeException(failure));
        co_return true;
    }
    Report(AdShowEvent::FAIL, *context);
    LOG->Warn("HandleInterstitialAdException " + DescribeException(failure));
    if (refusal->NothingWasShown()) {
        co_return false;
    }
    co_await ShowInvalidedAdAlert();
    co_return true;
}

Task<AdResult> AdService::ShowInterstitialDummyAd(Ref<AdContext> context) {
    Report(AdShowEvent::REQUEST, *context);
    try {
        Report(AdShowEvent::START, *context);
        co_await _dummyAdProvider->ShowInterstitialAd();
        co_return AdResult{true, true, context};
    } catch (...) {
        Report(AdShowEvent::FAIL, *context);
        LOG->Warn("ShowInterstitialAd " + DescribeException(std::current_exception()));
    }
    // A broken dummy ad still counts as shown; the second value, false, is what sets it apart from
    // one that ran to its end.
    co_return AdResult{true, false, context};
}

} // namespace Taleon
