#pragma once

#include "game/ads/providers/IAdService.h"

namespace Taleon {

/// The provider of the type "fake": every ad is there, and is over at once. It has no banners.
class FakeAdProvider final : public Object, public IAdService {
public:
    Task<> Init(AdConfig /*adConfig*/, QString /*userId*/, Ref<IAdValidator> /*adValidator*/) override {
        _ready = true;
        return {};
    }
    bool HasRewardVideo() const override { return true; }
    Task<> RequestRewardedVideo(CancellationToken token) override { return Succeed(token); }
    Task<> ShowRewardedVideo(QString /*adId*/, CancellationToken token) override { return Succeed(token); }
    bool HasPageVideo() const override { return true; }
    Task<> RequestPageVideo(CancellationToken token) override { return Succeed(token); }
    Task<> ShowPageVideo(CancellationToken token) override { return Succeed(token); }
    Task<> ShowBanner(QString /*bannerId*/, BannerPosition /*position*/) override { RefuseBanner(); }
    Task<> HideBanner(QString /*bannerId*/) override { RefuseBanner(); }
    Rect GetBannerLayout(const QString& /*bannerId*/) const override { RefuseBanner(); }

private:
    static Task<> Succeed(CancellationToken token) {
        token.ThrowIfCancellationRequested();
        co_return;
    }
    [[noreturn]] static void RefuseBanner() { throw NotSupportedException("The fake provider has no banners"); }
};

} // namespace Taleon
