#pragma once

#include "core/logging/IPellarLogger.h"
#include "game/ads/providers/IAdService.h"
#include "platform/vendors/ads/MaxSdk.h"

namespace Taleon {

/// Listens to one ad format of the mediation SDK until it is disposed, and passes on what its impressions earn.
class AppLovinDelegate : public Object, public IDisposable {
public:
    void Dispose() override { EndSubscriptions(); }

    Event<AdRevenueInfo> OnAdRevenue;

protected:
    /// `name` is how the log calls this kind of ad.
    void ReportRevenueOf(MaxAdFormat& format, AdType type, const QString& name, const Ref<IPellarLogger>& log);
};

/// Who watches the ads of one unit, and where those views are registered.
struct AdUnitSetup {
    Ref<IAdValidator> Validator;
    QString AdUnitId;
    QString ProjectId;
    QString UserId;
};

/// Turns the SDK's notices about one full-screen unit into tasks. A load and a play never overlap, and neither has a
/// time limit.
class FullScreenAppLovinDelegate : public AppLovinDelegate {
public:
    bool HasVideo() const { return _loaded && _ads->IsReady(_setup.AdUnitId); }
    Task<> RequestVideo();
    /// `adId` goes into the view's id.
    Task<> ShowVideo(QString adId);
    /// Cancels the pending load and play.
    void Dispose() override;

protected:
    FullScreenAppLovinDelegate(Ref<MaxFullScreenAds> ads, AdType type, AdUnitSetup setup, Ref<IPellarLogger> log);

    /// Tells the validator of the view that is about to play.
    virtual Task<> Register(const QString& adId) = 0;
    virtual void OnPlayHidden(const MaxAdInfo& info) = 0;
    virtual void FailPlay(const std::exception_ptr& failure) { EndPlay(failure); }
    /// Null is success.
    void EndPlay(const std::exception_ptr& failure);

    const AdUnitSetup _setup;
    const Ref<IPellarLogger> _log;
    QString _currentAdViewId;

private:
    Task<> WaitPlayVideo();
    Task<> LoadVideo();
    Task<> PlayVideo(QString adId);
    void OnAdLoaded(const MaxAdInfo& info);
    void OnAdLoadFailed(const QString& unitId, const MaxError& error);
    void OnAdDisplayFailed(const QString& unitId, const MaxError& error);
    void OnAdHidden(const MaxAdInfo& info);

    const Ref<MaxFullScreenAds> _ads;
    /// "rewarded" or "interstitial", for the log.
    const QString _kind;
    bool _loaded = false;
    std::optional<TaskSource<>> _load;
    std::optional<TaskSource<>> _play;
};

/// A view succeeds when the SDK reports its reward, before or soon after it closes, and the server agrees.
class RewardedAppLovinDelegate final : public FullScreenAppLovinDelegate {
public:
    /// In milliseconds.
    static constexpr int REWARD_TIMEOUT = 1000;

    RewardedAppLovinDelegate(const MaxSdk& sdk, AdUnitSetup setup);

private:
    Task<> Register(const QString& adId) override;
    void OnPlayHidden(const MaxAdInfo& info) override;
    void FailPlay(const std::exception_ptr& failure) override;
    Task<> CompletePlay();

    bool _rewarded = false;
    bool _completing = false;
};

/// A view succeeds as soon as it is closed.
class InterstitialAppLovinDelegate final : public FullScreenAppLovinDelegate {
public:
    static constexpr auto INTERSTITIAL_AD_ID = "InterstitialAd";

    InterstitialAppLovinDelegate(const MaxSdk& sdk, AdUnitSetup setup);

private:
    Task<> Register(const QString& adId) override;
    void OnPlayHidden(const MaxAdInfo& info) override;
};

/// Shows and removes banners, and reports where they lie.
class BannerAppLovinDelegate final : public AppLovinDelegate {
public:
    explicit BannerAppLovinDelegate(const MaxSdk& sdk);

    void CreateBanner(const QString& bannerId, MaxBannerPosition position);
    void HideBanner(const QString& bannerId) { _banners->Destroy(bannerId); }

    Event<QString, Rect> OnBannerAdLoaded;

private:
    void OnAdLoaded(const MaxAdInfo& info) { OnBannerAdLoaded(info.AdUnitId, _banners->Layout(info.AdUnitId)); }

    Ref<MaxBanners> _banners;
};

} // namespace Taleon
