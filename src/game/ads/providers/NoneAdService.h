#pragma once

#include "game/ads/providers/IAdService.h"

namespace Taleon {

/// The provider of a game without ads: it is disabled from the start, and has nothing to show when it is not.
class NoneAdService final : public Object, public IAdService {
public:
    NoneAdService() { Disabled = true; }

    Task<> Init(AdConfig adConfig, QString userId, Ref<IAdValidator> adValidator) override;
    bool HasRewardVideo() const override { return false; }
    Task<> RequestRewardedVideo(CancellationToken token) override;
    Task<> ShowRewardedVideo(QString adId, CancellationToken token) override;
    bool HasPageVideo() const override { return false; }
    Task<> RequestPageVideo(CancellationToken token) override;
    Task<> ShowPageVideo(CancellationToken token) override;
    Task<> ShowBanner(QString bannerId, BannerPosition position) override;
    Task<> HideBanner(QString bannerId) override;
    Rect GetBannerLayout(const QString& bannerId) const override;
};

} // namespace Taleon
