#pragma once

#include "platform/async/FrameClock.h"
#include "platform/base/Enums.h"
#include "platform/base/Event.h"
#include "platform/base/Geometry.h"

#include <QColor>

namespace Taleon {

class SceneObject;

/// What the stand-in ad network does next; see `VendorScript::ADS`.
enum class AdScenario {
    NORMAL,
    NO_START,
    NO_FILL,
    LOAD_ERROR,
    DISPLAY_FAILURE,
    /// The reward is reported half a second after the ad has closed.
    LATE_REWARD,
    /// And here two seconds after.
    OVERDUE_REWARD,
    /// A play shows nothing and never reports back.
    HANG
};
ENUM_TABLE(AdScenario, NORMAL, NO_START, NO_FILL, LOAD_ERROR, DISPLAY_FAILURE, LATE_REWARD, OVERDUE_REWARD, HANG)

struct MaxError {
    static constexpr int NO_FILL = 204;

    int Code = 0;
    QString Message;

    QString ToString() const;
};

struct MaxAdInfo {
    QString AdUnitId;
    double Revenue = 0;
    QString RevenuePrecision;
    QString NetworkName;
    QString Placement;
    QString NetworkPlacement;

    QString ToString() const;
};

/// The notices that every ad format gives. They reach every listener, whatever unit it cares about.
class MaxAdFormat : public Object {
public:
    Event<MaxAdInfo> Loaded;
    Event<QString, MaxError> LoadFailed;
    Event<MaxAdInfo> RevenuePaid;

protected:
    /// Answers a little later with one of the first two notices, after `onFilled` if there is an ad.
    void Fetch(const QString& unitId, Action<> onFilled);
};

/// Rewarded ads or interstitials: a marked placeholder over the whole game, with a close button.
class MaxFullScreenAds final : public MaxAdFormat {
public:
    static constexpr float REWARDED_SECONDS = 5;

    explicit MaxFullScreenAds(bool rewarded) : _rewarded(rewarded) {}

    bool IsReady(const QString& unitId) const { return _ready.contains(unitId); }
    void Load(const QString& unitId);
    void Show(const QString& unitId);

    Event<QString, MaxError> DisplayFailed;
    Event<MaxAdInfo> ReceivedReward;
    Event<MaxAdInfo> Hidden;

private:
    Task<> Play(QString unitId, AdScenario scenario);

    bool _rewarded;
    QSet<QString> _ready;
};

enum class MaxBannerPosition { TOP_CENTER, BOTTOM_CENTER };

/// Banners, known by their unit ids.
class MaxBanners final : public MaxAdFormat {
public:
    void Create(const QString& unitId, MaxBannerPosition position);
    void SetBackgroundColor(const QString& unitId, const QColor& color);
    void Show(const QString& unitId);
    void Destroy(const QString& unitId);
    /// The zero rectangle for an unknown banner.
    Rect Layout(const QString& unitId) const;

    Event<MaxAdInfo> Expanded;
    Event<MaxAdInfo> Collapsed;

private:
    QHash<QString, Ref<SceneObject>> _banners;
};

/// The stand-in for the ad mediation SDK. Its notices come on the main thread, and never inside the call that asked.
class MaxSdk final : public Object {
public:
    void Initialize();
    /// The SDK's own page about its state.
    static Task<> ShowMediationDebugger();

    /// With whether it succeeded.
    Event<bool> Initialized;
    const Ref<MaxFullScreenAds> Rewarded = New<MaxFullScreenAds>(true);
    const Ref<MaxFullScreenAds> Interstitial = New<MaxFullScreenAds>(false);
    const Ref<MaxBanners> Banner = New<MaxBanners>();
};

} // namespace Taleon
