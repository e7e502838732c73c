/*
 * Turns the callbacks of the AppLovin MAX SDK into tasks that can be awaited. A full-screen ad has
 * two slots, `_load` and `_play`, each filled while that operation runs and settled by the
 * matching callback; a callback that finds its slot empty is only logged. Showing waits for a
 * running play, loads if needed, registers the view with the validator and then calls the SDK.
 * Rewarded views also need the reward event and the validator's consent, while interstitials end
 * as soon as they are hidden. Banners keep no such slots.
 */
#include "game/ads/providers/applovin/AppLovinDelegates.h"

#include "game/ads/providers/AdProviderSupport.h"
#include "platform/base/Numbers.h"

namespace Taleon {

namespace {

const auto REWARDED_LOG = LoggerFactory::GetLogger("RewardedAppLovinDelegate");
const auto INTERSTITIAL_LOG = LoggerFactory::GetLogger("InterstitialAppLovinDelegate");
const auto BANNER_LOG = LoggerFactory::GetLogger("BannerAppLovinDelegate");

std::exception_ptr AdFailure(AdError reason, const QString& message = {}) {
    return std::make_exception_ptr(AdException(reason, message));
}

/// Empties the slot first, since those who wait resume at once and may fill it again.
void Settle(std::optional<TaskSource<>>& pending, const std::exception_ptr& failure) {
    // A null failure means success, which is how the callers below complete a load or a play
    // normally.
    if (const auto source = std::exchange(pending, std::nullopt)) {
        source->TrySetException(failure);
    }
}

} // namespace

void AppLovinDelegate::ReportRevenueOf(MaxAdFormat& format, AdType type, const QString& name,
                                       const Ref<IPellarLogger>& log) {
    format.RevenuePaid.Subscribe(this, [this, type, name, log](const MaxAdInfo& info) {
        // Negative revenue is logged and dropped, so it never reaches the listeners. Zero is still
        // reported.
        if (info.Revenue < 0) {
            return log->Warn((type == AdType::REWARDED ? "Ad paid incorrect revenue. adInfo="
                                                       : "Ad paid incorrect revenue adInfo=") +
                             info.ToString());
        }
        log->Debug(name + " ad paid adId=" + info.AdUnitId + " revenue=" + Numbers::ToText(info.Revenue));
        OnAdRevenue({.Amount = info.Revenue,
                     .AdType = type,
                     .Network = info.NetworkName,
                     .PlacementId = info.Placement,
                     .NetworkPlacement = info.NetworkPlacement,
                     .UnitId = info.AdUnitId,
                     .Precision = info.RevenuePrecision});
    });
}

FullScreenAppLovinDelegate::FullScreenAppLovinDelegate(Ref<MaxFullScreenAds> ads, AdType type, AdUnitSetup setup,
                                                       Ref<IPellarLogger> log)
    : _setup(std::move(setup)), _log(std::move(log)), _ads(std::move(ads)), _kind(EnumName(type).toLower()) {
    _ads->Loaded.Subscribe(this, &FullScreenAppLovinDelegate::OnAdLoaded);
    _ads->LoadFailed.Subscribe(this, &FullScreenAppLovinDelegate::OnAdLoadFailed);
    _ads->DisplayFailed.Subscribe(this, &FullScreenAppLovinDelegate::OnAdDisplayFailed);
    _ads->Hidden.Subscribe(this, &FullScreenAppLovinDelegate::OnAdHidden);
    ReportRevenueOf(*_ads, type, type == AdType::REWARDED ? "Reward" : "Interstitial", _log);
}

void FullScreenAppLovinDelegate::Dispose() {
    AppLovinDelegate::Dispose();
    // No SDK callback is awaited after this, so both slots are settled here; otherwise those
    // waiting on them could hang forever.
    const auto canceled = std::make_exception_ptr(OperationCanceledException("The operation was canceled."));
    Settle(_load, canceled);
    Settle(_play, canceled);
}

Task<> FullScreenAppLovinDelegate::RequestVideo() {
    // The next ad is loaded only after the current one is over, whether that play succeeded or
    // not.
    co_await WaitPlayVideo();
    co_await LoadVideo();
}

Task<> FullScreenAppLovinDelegate::ShowVideo(QString adId) {
    // The condition is tested again after each wait, because another caller resumed earlier may
    // already have started a play or used up the loaded video.
    while (_play || !HasVideo()) {
        co_await RequestVideo();
    }
    co_await PlayVideo(adId);
}

Task<> FullScreenAppLovinDelegate::WaitPlayVideo() {
    // A loop, since a new play may have begun by the time this caller resumes.
    while (_play) {
        try {
            co_await _play->GetTask();
        } catch (const std::exception&) {
            // Its failure is for whoever started that play.
            continue;
        }
    }
}

Task<> FullScreenAppLovinDelegate::LoadVideo() {
    // Callers who come during a load share its task, so the SDK is asked only once and all of them
    // get the same result.
    if (_load) {
        _log->Debug("Loading " + _kind + " is ongoing, status=Pending");
        return _load->GetTask();
    }
    if (HasVideo()) {
        _log->Debug("Already has loaded " + _kind + " video");
        return {};
    }
    _log->Debug("Load " + _kind + " start, adUnitId=" + _setup.AdUnitId);
    // The task is taken before the SDK is called. Should a callback come during that call, it
    // finds the slot filled, and the task outlives the emptying of the slot.
    Task<> load = _load.emplace().GetTask();
    _ads->Load(_setup.AdUnitId);
    return load;
}

void FullScreenAppLovinDelegate::OnAdLoaded(const MaxAdInfo& info) {
    if (!_load) {
        return _log->Warn("Ad loaded, but no load completion source. AdId=" + _setup.AdUnitId +
                          " LoadedAdId=" + info.AdUnitId + " ");
    }
    _log->Debug("Load " + _kind + " complete");
    // Set before the slot is settled, since those who wait resume at once and ask whether there is
    // a video.
    _loaded = true;
    Settle(_load, nullptr);
}

void FullScreenAppLovinDelegate::OnAdLoadFailed(const QString& unitId, const MaxError& error) {
    if (!_load) {
        return _log->Warn(QString("Ad load failed, but no load completion source. AdId=%1 LoadedAdId=%2 error=%3")
                              .arg(_setup.AdUnitId, unitId, error.ToString()));
    }
    // Having no ad to serve becomes `NO_VIDEO`, which means that nothing was shown. Other load
    // errors become `UNKNOWN` and keep the SDK's text.
    Settle(_load, error.Code == MaxError::NO_FILL
                      ? AdFailure(AdError::NO_VIDEO)
                      : AdFailure(AdError::UNKNOWN, "Load error. Info=" + error.ToString()));
}

Task<> FullScreenAppLovinDelegate::PlayVideo(QString adId) {
    _currentAdViewId = AdProviderSupport::CreateViewId(_setup.UserId, _setup.ProjectId, adId);
    // The slot is filled before registration, so other callers already see a play in progress
    // while the validator is being awaited.
    const Task<> play = _play.emplace().GetTask();
    try {
        co_await Register(adId);
        // The play may have been settled during registration, for example by `Dispose`. The ad
        // must not open then, as nobody waits for it any more.
        if (!play.IsCompleted()) {
            // The loaded ad is spent by showing it, so the next view has to load again.
            _loaded = false;
            _ads->Show(_setup.AdUnitId);
        }
    } catch (...) {
        // A failed registration ends the play through the same path as a failed display, and the
        // await below then throws it to the caller.
        FailPlay(std::current_exception());
    }
    co_await play;
}

void FullScreenAppLovinDelegate::OnAdDisplayFailed(const QString& /*unitId*/, const MaxError& error) {
    if (!_play) {
        return _log->Warn("Ad play failed. No completion source. Error=" + error.ToString());
    }
    _log->Warn("Ad play failed. Error=" + error.ToString());
    FailPlay(AdFailure(AdError::UNKNOWN, "Display failed Error=" + error.ToString()));
}

void FullScreenAppLovinDelegate::OnAdHidden(const MaxAdInfo& info) {
    if (!_play) {
        return _log->Warn("Ad hidden with no completion source. Info=" + info.ToString());
    }
    _log->Debug("Ad hidden. Info=" + info.ToString());
    OnPlayHidden(info);
}

void FullScreenAppLovinDelegate::EndPlay(const std::exception_ptr& failure) {
    // Cleared before settling, because whoever resumes may start the next play at once and set a
    // new id, which a later clear would wipe out.
    _currentAdViewId.clear();
    Settle(_play, failure);
}

RewardedAppLovinDelegate::RewardedAppLovinDelegate(const MaxSdk& sdk, AdUnitSetup setup)
    : FullScreenAppLovinDelegate(sdk.Rewarded, AdType::REWARDED, std::move(setup), REWARDED_LOG) {
    sdk.Rewarded->ReceivedReward.Subscribe(this, [this](const MaxAdInfo& info) {
        _log->Debug("Reward ad earn reward. Info=" + info.ToString());
        // The reward is only noted here. The play is settled after the ad is hidden, so the game
        // does not go on underneath it.
        _rewarded = true;
    });
}

Task<> RewardedAppLovinDelegate::Register(const QString& adId) {
    _log->Debug("Will show reward ad unitId=" + _setup.AdUnitId);
    // A reward that came too late for the last view must not pay for this one.
    _rewarded = false;
    _completing = false;
    return _setup.Validator->Create(_currentAdViewId, adId, _setup.UserId, AdType::REWARDED);
}

void RewardedAppLovinDelegate::OnPlayHidden(const MaxAdInfo& info) {
    // Completion takes time, and the slot stays filled meanwhile. The flag keeps a repeated hidden
    // event from starting a second completion for the same view.
    if (std::exchange(_completing, true)) {
        return _log->Warn("Ad hidden while completing. Id=" + info.AdUnitId);
    }
    CompletePlay().Forget();
}

Task<> RewardedAppLovinDelegate::CompletePlay() {
    // The reward event may arrive after the hidden one, so it is given `REWARD_TIMEOUT`
    // milliseconds; the division turns them into the clock's seconds. Without a reward by then,
    // the view counts as closed early.
    const double deadline = FrameClock::Time() + REWARD_TIMEOUT / 1000.0;
    co_await WaitUntil([this, deadline] { return _rewarded || FrameClock::Time() >= deadline; });
    if (!_rewarded) {
        co_return FailPlay(AdFailure(AdError::CLOSED, "Ad completed without rewarded, adUnitId=" + _setup.AdUnitId));
    }
    std::exception_ptr failure;
    try {
        if (!co_await AdProviderSupport::CountsAsWatched(_setup.Validator, _currentAdViewId, _log)) {
            failure = AdFailure(AdError::VALIDATION_FAULT, "Check fail");
        }
    } catch (...) {
        // Every outcome of the check has to reach `EndPlay`. An exception leaving this forgotten
        // task would keep the slot filled and block later plays.
        failure = std::current_exception();
    }
    EndPlay(failure);
}

void RewardedAppLovinDelegate::FailPlay(const std::exception_ptr& failure) {
    // The report must start before `EndPlay`, which clears the view id; it takes its own copy. It
    // is not awaited, so a slow server does not delay the failure.
    AdProviderSupport::ReportFailedView(_setup.Validator, _currentAdViewId, _log).Forget();
    EndPlay(failure);
}

InterstitialAppLovinDelegate::InterstitialAppLovinDelegate(const MaxSdk& sdk, AdUnitSetup setup)
    : FullScreenAppLovinDelegate(sdk.Interstitial, AdType::INTERSTITIAL, std::move(setup), INTERSTITIAL_LOG) {}

Task<> InterstitialAppLovinDelegate::Register(const QString& /*adId*/) {
    _log->Debug("Will show ad unitId=" + _setup.AdUnitId);
    // An interstitial is registered under its ad unit id, whereas a rewarded view passes the ad id
    // given by the caller.
    return _setup.Validator->Create(_currentAdViewId, _setup.AdUnitId, _setup.UserId, AdType::INTERSTITIAL);
}

void InterstitialAppLovinDelegate::OnPlayHidden(const MaxAdInfo& /*info*/) {
    // Being hidden is enough to succeed: there is no reward to wait for, and the validator is not
    // asked.
    EndPlay(nullptr);
}

BannerAppLovinDelegate::BannerAppLovinDelegate(const MaxSdk& sdk) : _banners(sdk.Banner) {
    // Expanding or collapsing can change a banner's layout just as loading does, so one handler
    // serves all three events.
    for (Event<MaxAdInfo>* laidOut : {&_banners->Loaded, &_banners->Expanded, &_banners->Collapsed}) {
        laidOut->Subscribe(this, &BannerAppLovinDelegate::OnAdLoaded);
    }
    // A failed banner load is only traced, because no task waits for it.
    _banners->LoadFailed.Subscribe(
        this, [](const QString&, const MaxError& error) { BANNER_LOG->Trace("Load error. Info=" + error.ToString()); });
    ReportRevenueOf(*_banners, AdType::BANNER, "Banner", BANNER_LOG);
}

void BannerAppLovinDelegate::CreateBanner(const QString& bannerId, MaxBannerPosition position) {
    _banners->Create(bannerId, position);
    // An alpha of 0 makes the background fully transparent, so the game shows wherever the ad does
    // not fill the banner.
    _banners->SetBackgroundColor(bannerId, QColor(0, 0, 0, 0));
    _banners->Show(bannerId);
}

} // namespace Taleon
