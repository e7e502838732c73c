#pragma once

#include "game/ads/providers/IAdService.h"

namespace Taleon {

class BannerAppLovinDelegate;
class FullScreenAppLovinDelegate;
class MaxSdk;

/// The provider over the mediation SDK, with one delegate for each kind of ad. A token never interrupts a load or a
/// play: it is looked at when they are over.
class AppLovinService final : public Object, public IAdService {
public:
    explicit AppLovinService(Ref<MaxSdk> sdk) : _sdk(std::move(sdk)) {}

    Task<> Init(AdConfig adConfig, QString userId, Ref<IAdValidator> adValidator) override;
    bool HasRewardVideo() const override;
    Task<> RequestRewardedVideo(CancellationToken token) override;
    Task<> ShowRewardedVideo(QString adId, CancellationToken token) override;
    bool HasPageVideo() const override;
    Task<> RequestPageVideo(CancellationToken token) override;
    Task<> ShowPageVideo(CancellationToken token) override;
    Task<> ShowBanner(QString bannerId, BannerPosition position) override;
    Task<> HideBanner(QString bannerId) override;
    Rect GetBannerLayout(const QString& bannerId) const override;
    void Dispose() override;

private:
    void CreateDelegates(const QString& userId, const Ref<IAdValidator>& validator);
    Task<> PreCacheRewardedIfNeed();
    Task<> PreCacheInterstitialIfNeed();
    Task<> PreCache(Ref<FullScreenAppLovinDelegate> delegate, QString failureText);

    Ref<MaxSdk> _sdk;
    /// Set from the first `Init` on.
    std::optional<AppLovinConfig> _config;
    /// Null until the SDK has started, and for a kind without a unit id.
    Ref<FullScreenAppLovinDelegate> _rewardedDelegate;
    Ref<FullScreenAppLovinDelegate> _interstitialDelegate;
    Ref<BannerAppLovinDelegate> _bannerAppLovinDelegate;
};

} // namespace Taleon
