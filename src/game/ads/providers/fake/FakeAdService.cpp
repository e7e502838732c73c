/*
 * Plays the part of an ad network with embedded dialogs and banners, while rewarded views still go
 * through the validator given to Init. A rewarded show waits until no other view is running and an
 * ad is loaded; DoShow then uses up that ad, registers the view, shows the dialog and asks whether
 * the view counts. `_loaded` and `_showing` are what concurrent callers coordinate through.
 * Interstitials use neither the flags nor the validator. Banners are scene objects kept by id
 * until they are hidden.
 */
#include "game/ads/providers/fake/FakeAdService.h"

#include "game/ads/providers/AdProviderSupport.h"
#include "platform/async/FrameClock.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Controls.h"
#include "platform/scene/Graphics.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

namespace {

using namespace AdProviderSupport;

const auto LOG = LoggerFactory::GetLogger("FakeAdService");
constexpr auto REWARDED_DIALOG = "pfFakeAdRewardedDialog";
constexpr auto INTERSTITIAL_DIALOG = "pfFakeAdInterstitialDialog";
constexpr auto FAKE_BANNER_TOP_NAME = "pfFakeBannerTop";
constexpr auto FAKE_BANNER_BOTTOM_NAME = "pfFakeBannerBottom";

/// Cancelling does not close the dialog; it only fails the wait afterwards.
Task<> ShowFakeDialog(QString assetId, CancellationToken token) {
    const auto dialogTemplate = ObjectTemplate::FindEmbedded(assetId);
    if (!dialogTemplate) {
        throw AdException(AdError::UNKNOWN, "No dialog " + assetId);
    }
    // Checked before the dialog is created, so a token that is already cancelled shows nothing.
    token.ThrowIfCancellationRequested();
    const Ref<SceneObject> dialog = dialogTemplate->Instantiate();
    const Ref<SceneObject> closeButton = dialog->FindDescendant("CloseFakeAd");
    if (!closeButton) {
        throw NullReferenceException("Close button not found");
    }
    const TaskSource<> closed;
    // The handler holds its own copy of the source, and a second click has no effect.
    closeButton->GetComponent<Button>()->OnClick.Subscribe(dialog, [closed] { closed.TrySetResult(); });
    co_await closed.GetTask();
    dialog->Destroy();
    token.ThrowIfCancellationRequested();
}

QString BannerTemplate(BannerPosition position) {
    switch (position) {
    case BannerPosition::TOP_CENTER: return FAKE_BANNER_TOP_NAME;
    case BannerPosition::BOTTOM_CENTER: return FAKE_BANNER_BOTTOM_NAME;
    }
    throw KeyNotFoundException("Unsopported banner position, position=" + EnumName(position));
}

} // namespace

Task<> FakeAdService::Init(AdConfig adConfig, QString userId, Ref<IAdValidator> adValidator) {
    if (!adConfig.FakeConfig) {
        throw NullReferenceException("Fake config is null");
    }
    _fakeConfig = *adConfig.FakeConfig;
    _userId = std::move(userId);
    _adValidator = std::move(adValidator);
    _ready = true;
    return {};
}

void FakeAdService::RequireReady() const {
    if (!_ready) {
        throw AdException(AdError::NOT_INITIALIZED);
    }
}

bool FakeAdService::HasRewardVideo() const {
    return _loaded && !Disabled;
}

Task<> FakeAdService::RequestRewardedVideo(CancellationToken token) {
    if (RefusedAsDisabled(*this, LOG, "load reward video")) {
        co_return;
    }
    RequireReady();
    // A finished load is replaced by a new one, and a running one is joined. The load runs under
    // the token of the caller that began it.
    if (_load.IsCompleted()) {
        _load = SimulateLoad(token);
    }
    // Waits on a copy, because a later request may put another load into the field.
    co_await Task<>(_load);
}

Task<> FakeAdService::SimulateLoad(CancellationToken token) {
    if (_fakeConfig.RequestDelay > 0) {
        // Converts milliseconds to seconds: 1500 gives 1.5, and the cast keeps the fraction. Zero
        // or less skips the wait.
        co_await Delay(float(_fakeConfig.RequestDelay) / 1000, token);
    }
    // Tested first, so with both switches off the caller gets UNKNOWN and not NO_VIDEO.
    if (!_fakeConfig.RewardRequestSuccess) {
        throw AdException(AdError::UNKNOWN);
    }
    if (!_fakeConfig.HasRewardVideo) {
        throw AdException(AdError::NO_VIDEO);
    }
    _loaded = true;
}

Task<> FakeAdService::ShowRewardedVideo(QString adId, CancellationToken token) {
    // The state is tested again after each wait, since another caller may have taken the ad by
    // then. If two callers join one load, the first to resume plays it; the second finds
    // `_showing` set, waits, and then requests a load of its own. A failed load throws out of the
    // loop, and disabling ads ends it without a view.
    while (!RefusedAsDisabled(*this, LOG, "show reward video")) {
        if (_showing) {
            co_await WaitWhile([this] { return _showing; }, token);
        } else if (!_loaded) {
            co_await RequestRewardedVideo(token);
        } else {
            co_return co_await DoShow(adId, token);
        }
    }
}

Task<> FakeAdService::DoShow(QString adId, CancellationToken token) {
    // Both flags change before the first wait, so no other caller can take the same ad.
    _loaded = false;
    _showing = true;
    // Clears the flag on exceptions too; otherwise later shows would wait for ever.
    const Finally ended([this] { _showing = false; });
    const QString viewId = CreateViewId(_userId, _fakeConfig.ProjectId, adId);
    try {
        co_await _adValidator->Create(viewId, adId, _userId, AdType::REWARDED);
        co_await ShowFakeDialog(REWARDED_DIALOG, token);
    } catch (...) {
        // Covers a failed registration as well as a failed or cancelled dialog. The report runs on
        // its own, since C++ allows no co_await in a handler, and the caller still gets the first
        // exception.
        ReportFailedView(_adValidator, viewId, LOG).Forget();
        throw;
    }
    // Stands outside the try, so an exception from here is not reported as a failed view.
    // `_showing` stays set until the answer is in.
    const bool counts = co_await CountsAsWatched(_adValidator, viewId, LOG);
    token.ThrowIfCancellationRequested();
    if (!counts) {
        throw AdException(AdError::VALIDATION_FAULT, "reward check error");
    }
}

bool FakeAdService::HasPageVideo() const {
    return _fakeConfig.HasPageVideo && !Disabled;
}

Task<> FakeAdService::RequestPageVideo(CancellationToken token) {
    return RequestRewardedVideo(std::move(token));
}

Task<> FakeAdService::ShowPageVideo(CancellationToken token) {
    if (RefusedAsDisabled(*this, LOG, "show page video")) {
        co_return;
    }
    RequireReady();
    if (!_fakeConfig.HasPageVideo) {
        throw AdException(AdError::NO_VIDEO);
    }
    co_await ShowFakeDialog(INTERSTITIAL_DIALOG, token);
}

Task<> FakeAdService::ShowBanner(QString bannerId, BannerPosition position) {
    if (RefusedAsDisabled(*this, LOG, "show banner video")) {
        return {};
    }
    RequireReady();
    // A banner already shown under this id stays as it is, even if another position is asked for.
    if (!_banners.value(bannerId)) {
        const Ref<SceneObject> banner = ObjectTemplate::FindEmbedded(BannerTemplate(position))->Instantiate();
        // Stored before the event is raised, because GetBannerLayout finds the banner by its id.
        _banners[bannerId] = banner;
        banner->GetComponentInChildren<Image>()->SetColor(QColor(0, 0, 0, 0));
        banner->DontDestroyOnLoad();
        OnBannerAdLoaded(bannerId, GetBannerLayout(bannerId));
    }
    return {};
}

Task<> FakeAdService::HideBanner(QString bannerId) {
    // An unknown id gives null, so hiding a banner twice does nothing the second time.
    if (const Ref<SceneObject> banner = _banners.take(bannerId)) {
        banner->Destroy();
    }
    return {};
}

Rect FakeAdService::GetBannerLayout(const QString& bannerId) const {
    const Ref<SceneObject> banner = _banners.value(bannerId);
    if (RefusedAsDisabled(*this, LOG, "get banner layout") || !banner) {
        return {};
    }
    return banner->FindDescendant("Banner")->LocalRect();
}

} // namespace Taleon
