#pragma once

#include "game/ads/providers/IAdService.h"

namespace Taleon {

class SceneObject;

/// A provider for trying the server's side of rewarded views without an ad network: it simulates loading as its
/// `FakeConfig` says, and shows placeholders.
class FakeAdService final : public Object, public IAdService {
public:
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

private:
    void RequireReady() const;
    Task<> SimulateLoad(CancellationToken token);
    Task<> DoShow(QString adId, CancellationToken token);

    Ref<IAdValidator> _adValidator;
    FakeConfig _fakeConfig;
    QString _userId;
    bool _loaded = false;
    bool _showing = false;
    /// The latest load, which callers join while it runs.
    Task<> _load;
    QHash<QString, Ref<SceneObject>> _banners;
};

} // namespace Taleon
