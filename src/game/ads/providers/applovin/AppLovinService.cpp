/*
 * Runs rewarded, interstitial and banner ads over one mediation SDK by handing each call to the
 * delegate for that kind. Init starts the SDK, waits for its answer and only then creates the
 * delegates; until then the Has queries are false. Revenue and banner notices from the delegates
 * go out again through this service's own events. The next full-screen ad is loaded in the
 * background, once at the start and again after a finished play, if the config asks for it.
 * Dispose sets the delegates back to null.
 */
#include "game/ads/providers/applovin/AppLovinService.h"

#include "game/ads/providers/AdProviderSupport.h"
#include "game/ads/providers/applovin/AppLovinDelegates.h"

namespace Taleon {

namespace {

using AdProviderSupport::RefusedAsDisabled;

const auto LOG = LoggerFactory::GetLogger("AppLovinService");
constexpr auto CANNOT_REQUEST = "Not initialized. delegateIsNull=True";
constexpr auto CANNOT_SHOW = "Not initialized delegateIsNull=True";

// Turns a null delegate into NOT_INITIALIZED. The returned reference is a temporary that lives to
// the end of the full expression, so in `co_await Require(...)->ShowVideo(...)` the delegate is
// held across the wait, even if Dispose empties the field meanwhile.
template <class Delegate>
Ref<Delegate> Require(const Ref<Delegate>& delegate, const char* message) {
    if (!delegate) {
        throw AdException(AdError::NOT_INITIALIZED, message);
    }
    return delegate;
}

MaxBannerPosition ConvertToAppLovinPosition(BannerPosition position) {
    switch (position) {
    case BannerPosition::TOP_CENTER: return MaxBannerPosition::TOP_CENTER;
    case BannerPosition::BOTTOM_CENTER: return MaxBannerPosition::BOTTOM_CENTER;
    }
    // Reached only by a value that is neither of the two cases above.
    throw KeyNotFoundException("Unsopported banner position");
}

} // namespace

Task<> AppLovinService::Init(AdConfig adConfig, QString userId, Ref<IAdValidator> adValidator) {
    if (_config) {
        throw AdException(AdError::UNKNOWN, "Already initialized");
    }
    if (!adConfig.AppLovinConfig) {
        throw AdException(AdError::NOT_INITIALIZED, "No config");
    }
    // Set before the first wait, so a second Init is refused even while the SDK is still starting.
    _config = adConfig.AppLovinConfig;
    const TaskSource<bool> started;
    // Subscribed before Initialize, so that a notice raised during that call is not missed. The
    // handler holds its own copy of the source, and a repeated notice has no effect.
    _sdk->Initialized.Subscribe(this, [started](bool success) { started.TrySetResult(success); });
    _sdk->Initialize();
    if (!co_await started.GetTask()) {
        throw AdException(AdError::NOT_INITIALIZED, "Initialization fault");
    }
    CreateDelegates(userId, adValidator);
    _ready = true;
}

void AppLovinService::CreateDelegates(const QString& userId, const Ref<IAdValidator>& validator) {
    const auto passOnRevenue = [this](const AdRevenueInfo& info) { OnAdRevenue(info); };
    // An empty unit id leaves the delegate null, so HasRewardVideo stays false. The interstitial
    // below follows the same rule, while the banner delegate needs no id.
    if (!_config->RewardId.isEmpty()) {
        _rewardedDelegate =
            New<RewardedAppLovinDelegate>(*_sdk, AdUnitSetup{validator, _config->RewardId, _config->ProjectId, userId});
        _rewardedDelegate->OnAdRevenue.Subscribe(this, passOnRevenue);
        PreCacheRewardedIfNeed().Forget();
    }
    if (!_config->PageId.isEmpty()) {
        _interstitialDelegate = New<InterstitialAppLovinDelegate>(
            *_sdk, AdUnitSetup{validator, _config->PageId, _config->ProjectId, userId});
        _interstitialDelegate->OnAdRevenue.Subscribe(this, passOnRevenue);
        PreCacheInterstitialIfNeed().Forget();
    }
    _bannerAppLovinDelegate = New<BannerAppLovinDelegate>(*_sdk);
    _bannerAppLovinDelegate->OnAdRevenue.Subscribe(this, passOnRevenue);
    _bannerAppLovinDelegate->OnBannerAdLoaded.Subscribe(
        this, [this](const QString& id, Rect layout) { OnBannerAdLoaded(id, layout); });
}

void AppLovinService::Dispose() {
    EndSubscriptions();
    // The fields are emptied before the first delegate is disposed. Disposing a full-screen
    // delegate cancels its pending load and play, and code that resumes because of that already
    // finds null here.
    const Ref<AppLovinDelegate> delegates[] = {std::exchange(_rewardedDelegate, nullptr),
                                               std::exchange(_interstitialDelegate, nullptr),
                                               std::exchange(_bannerAppLovinDelegate, nullptr)};
    for (const Ref<AppLovinDelegate>& delegate : delegates) {
        if (delegate) {
            delegate->Dispose();
        }
    }
}

bool AppLovinService::HasRewardVideo() const {
    return !Disabled && _rewardedDelegate && _rewardedDelegate->HasVideo();
}

Task<> AppLovinService::RequestRewardedVideo(CancellationToken token) {
    if (!RefusedAsDisabled(*this, LOG, "request reward video")) {
        co_await Require(_rewardedDelegate, CANNOT_REQUEST)->RequestVideo();
        token.ThrowIfCancellationRequested();
    }
}

Task<> AppLovinService::ShowRewardedVideo(QString adId, CancellationToken token) {
    if (!RefusedAsDisabled(*this, LOG, "show reward video")) {
        co_await Require(_rewardedDelegate, CANNOT_SHOW)->ShowVideo(adId);
        // Started before the token is looked at, so a caller that has cancelled still leaves the
        // next ad loading. A play that throws does not get this far.
        PreCacheRewardedIfNeed().Forget();
        token.ThrowIfCancellationRequested();
    }
}

bool AppLovinService::HasPageVideo() const {
    return !Disabled && _interstitialDelegate && _interstitialDelegate->HasVideo();
}

Task<> AppLovinService::RequestPageVideo(CancellationToken token) {
    co_await Require(_interstitialDelegate, CANNOT_REQUEST)->RequestVideo();
    token.ThrowIfCancellationRequested();
}

Task<> AppLovinService::ShowPageVideo(CancellationToken /*token*/) {
    if (!RefusedAsDisabled(*this, LOG, "show page video")) {
        co_await Require(_interstitialDelegate, CANNOT_SHOW)
            ->ShowVideo(InterstitialAppLovinDelegate::INTERSTITIAL_AD_ID);
        PreCacheInterstitialIfNeed().Forget();
    }
}

Task<> AppLovinService::ShowBanner(QString bannerId, BannerPosition position) {
    if (!RefusedAsDisabled(*this, LOG, "show banner video")) {
        Require(_bannerAppLovinDelegate, CANNOT_SHOW)->CreateBanner(bannerId, ConvertToAppLovinPosition(position));
    }
    return {};
}

// Does not ask whether ads are disabled, so a banner shown earlier can still be taken down.
Task<> AppLovinService::HideBanner(QString bannerId) {
    Require(_bannerAppLovinDelegate, CANNOT_SHOW)->HideBanner(bannerId);
    return {};
}

Rect AppLovinService::GetBannerLayout(const QString& bannerId) const {
    return RefusedAsDisabled(*this, LOG, "get banner layout") ? Rect() : _sdk->Banner->Layout(bannerId);
}

Task<> AppLovinService::PreCacheRewardedIfNeed() {
    return RefusedAsDisabled(*this, LOG, "pre cache reward video")
               ? Task<>()
               : PreCache(_rewardedDelegate, "Reward video not precached");
}

Task<> AppLovinService::PreCacheInterstitialIfNeed() {
    return RefusedAsDisabled(*this, LOG, "cache page video")
               ? Task<>()
               : PreCache(_interstitialDelegate, "Interstitial video not precached");
}

// Both arguments are taken by value, because the coroutine goes on after its caller has returned.
Task<> AppLovinService::PreCache(Ref<FullScreenAppLovinDelegate> delegate, QString failureText) {
    if (!_config->PreCacheAd || !delegate) {
        co_return;
    }
    try {
        co_await NextFrame();
        co_await delegate->RequestVideo();
    } catch (...) {
        // The callers drop the task with Forget, so a failure has to end here: it is logged and
        // not thrown.
        AdProviderSupport::LogBackgroundLoad(LOG, failureText, std::current_exception());
    }
}

} // namespace Taleon
