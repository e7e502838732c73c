/*
 * Plays an ad network with timers and scene objects, and reports through events. The scenario that
 * decides the outcome is read afresh from the vendor script at each fetch, show and start. A
 * full-screen unit has to be loaded before it is shown: a filled fetch puts its id into a set and
 * a show takes it out, so one load pays for one show. Banners have no such step, as creating one
 * builds a hidden object and fetches at once.
 */
#include "platform/vendors/ads/MaxSdk.h"

#include "platform/animation/Tween.h"
#include "platform/device/SystemInfo.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Controls.h"
#include "platform/scene/SceneObject.h"
#include "platform/vendors/StandInSheet.h"
#include "platform/vendors/VendorScript.h"
#include "platform/vendors/ads/StandInAdTexts.h"

namespace Taleon {

namespace {

constexpr float FETCH_SECONDS = 0.1F;
constexpr float INTERSTITIAL_SECONDS = 3;
constexpr float LATE_REWARD_SECONDS = 0.5F;
constexpr float OVERDUE_REWARD_SECONDS = 2;
constexpr double IMPRESSION_DOLLARS = 0.0125;
constexpr int NETWORK_ERROR = -1000;
constexpr int DISPLAY_ERROR = -4205;

AdScenario Scenario() {
    return ParseEnum<AdScenario>(VendorScript::Get(VendorScript::ADS)).value_or(AdScenario::NORMAL);
}

MaxAdInfo InfoOf(const QString& unitId) {
    return {.AdUnitId = unitId,
            .Revenue = IMPRESSION_DOLLARS,
            .RevenuePrecision = "exact",
            .NetworkName = "StandIn",
            .NetworkPlacement = "standin/" + unitId};
}

} // namespace

QString MaxError::ToString() const {
    return QString("[code: %1, message: %2]").arg(Code).arg(Message);
}

QString MaxAdInfo::ToString() const {
    return QString("[adUnitId: %1, networkName: %2, revenue: %3]").arg(AdUnitId, NetworkName).arg(Revenue);
}

// The scenario is read when the timer fires, so an edit of the script within that tenth of a
// second still counts.
void MaxAdFormat::Fetch(const QString& unitId, Action<> onFilled) {
    Timer::Once(this, FETCH_SECONDS, [this, unitId, onFilled] {
        switch (Scenario()) {
        case AdScenario::NO_FILL: return LoadFailed(unitId, {MaxError::NO_FILL, "No fill"});
        case AdScenario::LOAD_ERROR: return LoadFailed(unitId, {NETWORK_ERROR, "Network error"});
        // The callback goes first, so that a listener of Loaded already finds a full-screen unit
        // ready.
        default: onFilled(); Loaded(InfoOf(unitId));
        }
    });
}

void MaxFullScreenAds::Load(const QString& unitId) {
    Fetch(unitId, [this, unitId] { _ready.insert(unitId); });
}

void MaxFullScreenAds::Show(const QString& unitId) {
    // The unit is used up even if the scenario then refuses to display it, so another show needs
    // another load. Under HANG a unit that was never loaded still gets DisplayFailed, since that
    // test comes first.
    const bool wasReady = _ready.remove(unitId);
    const AdScenario scenario = Scenario();
    if (!wasReady || scenario == AdScenario::DISPLAY_FAILURE) {
        Timer::Once(this, 0, [this, unitId] { DisplayFailed(unitId, {DISPLAY_ERROR, "The ad cannot be displayed"}); });
    } else if (scenario != AdScenario::HANG) {
        Play(unitId, scenario).Forget();
    }
}

// The id is taken by value because the coroutine outlives the call that passed it. The scenario is
// fixed here too: a later edit of the script does not change an ad already on screen.
Task<> MaxFullScreenAds::Play(QString unitId, AdScenario scenario) {
    const Ref<SceneObject> ad = ObjectTemplate::FindEmbedded("pfStandInAd")->Instantiate();
    ad->View().Write("rewarded", _rewarded);
    ad->View().Write("texts", StandInAdTexts::In(SystemInfo::LanguageCode()));
    const Tween video = Tweens::Value(ad.Get(), 0, 1, _rewarded ? REWARDED_SECONDS : INTERSTITIAL_SECONDS,
                                      [view = ad.Get()](float progress) { view->View().Write("progress", progress); })
                            .SetEase(Ease::LINEAR);
    const TaskSource<> closed;
    ad->FindDescendant("CloseStandInAd")->GetComponent<Button>()->OnClick.Subscribe(ad, [closed] {
        closed.TrySetResult();
    });
    const MaxAdInfo info = InfoOf(unitId);
    // Keeps the revenue notice out of the Show call that started the ad.
    co_await NextFrame();
    RevenuePaid(info);

    co_await closed.GetTask();
    // The reward depends on the video's tween having ended: closing after 4 of the 5 seconds finds
    // it still active and earns nothing. An interstitial earns nothing however long it is watched.
    const bool earned = _rewarded && !video.IsActive();
    ad->Destroy();
    if (earned && (scenario == AdScenario::LATE_REWARD || scenario == AdScenario::OVERDUE_REWARD)) {
        Timer::Once(this, scenario == AdScenario::LATE_REWARD ? LATE_REWARD_SECONDS : OVERDUE_REWARD_SECONDS,
                    [this, info] { ReceivedReward(info); });
    } else if (earned) {
        ReceivedReward(info);
    }
    // In the two late scenarios this comes before the reward; otherwise an earned reward has been
    // reported just above.
    Hidden(info);
}

void MaxBanners::Create(const QString& unitId, MaxBannerPosition position) {
    // Creating a unit a second time replaces its banner instead of leaving the old one on screen.
    Destroy(unitId);
    const Ref<SceneObject> banner = ObjectTemplate::FindEmbedded("pfStandInBanner")->Instantiate();
    banner->View().Write("atTop", position == MaxBannerPosition::TOP_CENTER);
    banner->View().Write("text", StandInAdTexts::In(SystemInfo::LanguageCode()).value("banner"));
    banner->DontDestroyOnLoad();
    banner->SetActive(false);
    _banners[unitId] = banner;
    Fetch(unitId, [this, unitId] { RevenuePaid(InfoOf(unitId)); });
}

void MaxBanners::SetBackgroundColor(const QString& unitId, const QColor& color) {
    _banners.value(unitId)->View().Write("background", color);
}

void MaxBanners::Show(const QString& unitId) {
    _banners.value(unitId)->SetActive(true);
}

void MaxBanners::Destroy(const QString& unitId) {
    // Looking up and forgetting are one step, so an unknown or already destroyed unit is passed
    // over.
    if (const Ref<SceneObject> banner = _banners.take(unitId)) {
        banner->Destroy();
    }
}

Rect MaxBanners::Layout(const QString& unitId) const {
    const Ref<SceneObject> banner = _banners.value(unitId);
    return banner ? banner->FindDescendant("Banner")->WorldRect() : Rect();
}

Task<> MaxSdk::ShowMediationDebugger() {
    co_await StandInSheet::Ask(
        {.Title = "Mediation debugger",
         .Heading = "Scenario: " + EnumName(Scenario()),
         .Text = QString("Name another under \"%1\" in %2.").arg(VendorScript::ADS, VendorScript::FILE_NAME),
         .Buttons = {{"CloseDebuggerButton", "Close"}}});
}

void MaxSdk::Initialize() {
    Timer::Once(this, 0, [this] { Initialized(Scenario() != AdScenario::NO_START); });
}

} // namespace Taleon
