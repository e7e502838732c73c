#pragma once

#include "core/stats/AdRecords.h"
#include "game/base/config/ads/AdConfig.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/base/Event.h"
#include "platform/base/Geometry.h"

namespace Taleon {

/// `NOT_INITIALIZED` and `NO_VIDEO` mean that nothing could be shown; the others, that a view did not count.
enum class AdError { UNKNOWN, NOT_INITIALIZED, NO_VIDEO, CLOSED, VALIDATION_FAULT };
ENUM_TABLE(AdError, UNKNOWN, NOT_INITIALIZED, NO_VIDEO, CLOSED, VALIDATION_FAULT)

class AdException : public Exception {
public:
    explicit AdException(AdError reason, const QString& message = {})
        : Exception(QString("'Ad exception. Error=%1 message=%2'").arg(EnumName(reason), message)), Reason(reason) {}

    bool NothingWasShown() const { return Reason == AdError::NOT_INITIALIZED || Reason == AdError::NO_VIDEO; }

    AdError Reason;
};

enum class BannerPosition { TOP_CENTER, BOTTOM_CENTER };
ENUM_TABLE(BannerPosition, TOP_CENTER, BOTTOM_CENTER)

/// Where a provider registers each view, and asks whether a finished one counts.
class IAdValidator {
public:
    virtual ~IAdValidator() = default;

    virtual Task<> Create(QString viewId, QString adId, QString userId, AdType adType) = 0;
    virtual Task<> Fail(QString viewId) = 0;
    virtual Task<bool> Check(QString viewId) = 0;
};

/// One source of ads. Its tasks fail with `AdException`. A "page video" is an interstitial.
class IAdService : public IDisposable {
public:
    virtual Task<> Init(AdConfig adConfig, QString userId, Ref<IAdValidator> adValidator) = 0;

    virtual bool HasRewardVideo() const = 0;
    virtual Task<> RequestRewardedVideo(CancellationToken token) = 0;
    /// Loads first if it must, and completes only when the view was rewarded and the validator has accepted it.
    virtual Task<> ShowRewardedVideo(QString adId, CancellationToken token) = 0;

    virtual bool HasPageVideo() const = 0;
    virtual Task<> RequestPageVideo(CancellationToken token) = 0;
    virtual Task<> ShowPageVideo(CancellationToken token) = 0;

    virtual Task<> ShowBanner(QString bannerId, BannerPosition position) = 0;
    virtual Task<> HideBanner(QString bannerId) = 0;
    virtual Rect GetBannerLayout(const QString& bannerId) const = 0;

    void Dispose() override {}
    bool Ready() const { return _ready; }

    /// While it is set the provider shows nothing, and most operations succeed at once.
    bool Disabled = false;
    Event<AdRevenueInfo> OnAdRevenue;
    Event<QString, Rect> OnBannerAdLoaded;

protected:
    bool _ready = false;
};

} // namespace Taleon
