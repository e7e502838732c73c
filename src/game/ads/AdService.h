#pragma once

#include "core/events/GameEventDispatcher.h"
#include "core/ioc/Injection.h"
#include "core/stats/AdRecords.h"
#include "game/ads/AdSettingsDescriptor.h"
#include "platform/async/Task.h"

namespace Taleon {

class AdGeneralEndpoint;
class DailyTaskService;
class DialogManager;
class DummyAdProvider;
class GameApiClient;
class GameConfig;
class IAdService;
class MaxSdk;
class PlayerService;
class VipService;
class WaitDialogPreloader;
struct AdRevenueEvent;
struct AdShowEvent;
struct VipModel;
template <class Message>
class Publisher;

/// A real rewarded ad has ended.
struct AdRewardEvent : GameEvent {
    static constexpr auto REWARDED = "RewardRewarded";
    static constexpr auto ERROR = "RewardError";

    AdRewardEvent(QString eventName, QString adId) : GameEvent(std::move(eventName)), AdId(std::move(adId)) {}

    QString AdId;
};

/// A real interstitial has ended.
struct AdInterstitialEvent : GameEvent {
    static constexpr auto SHOWN = "InterstitialShown";
    static constexpr auto ERROR = "InterstitialError";

    AdInterstitialEvent(QString eventName, QString adId) : GameEvent(std::move(eventName)), AdId(std::move(adId)) {}

    QString AdId;
};

/// The one place through which the game shows ads: the provider's, or failing that its own. It keeps the wait dialog
/// up meanwhile and reports each step to analytics. Granting a reward is the caller's business.
class AdService final : public GameEventDispatcher {
public:
    /// In seconds.
    static constexpr float AD_CANCEL_TIMEOUT = 30;

    static void Describe(Injections<AdService>& d);

    /// Starts the configured provider for the signed-in player, and then this service.
    Task<> StartAds();
    /// While `fake` is set, no interstitial is offered.
    Task<> Init(Ref<IAdService> adProvider, Ref<AdGeneralEndpoint> adGeneralEndpoint, bool fake);
    const AdSettingsDescriptor& AdSettings() const { return _adSettings; }

    bool IsRewardedEnabledByLang() const;
    Task<> ShowRewardedNotEnabledDialog();
    /// With `checkAdResult` the player is told when there was nothing to show.
    Task<AdResult> ShowRewardedGroup(int reward, Ref<AdInfo> info, bool checkAdResult, CancellationToken token);
    /// The same, but a flow that fails counts as an ad that was shown and earned nothing.
    Task<AdResult> TryShowRewardedGroup(int reward, Ref<AdInfo> info, bool checkAdResult, CancellationToken token);

    bool CanShowAnyInterstitialAd() const;
    Task<AdResult> ShowInterstitialGroup(Ref<AdInfo> info, CancellationToken token);
    /// When the last real interstitial of this run began, as `DateTimeExtension::Timestamp` of the local time.
    qint64 LastShowtime() const { return _lastShowTime; }

    void HideLoader();
    static void ShowExternalAd(const QString& url);

    Event<> OnStartAd;
    /// However the flow ended.
    Event<> OnFinishAd;
    /// The network has told that the rewarded ad on screen has earned its reward; it closes later, if at all.
    Event<const AdContext&> OnRewardEarned;

private:
    void OnApplicationPause(bool paused) override;

    // What the two flows share.
    [[nodiscard]] Finally BeginFlow();
    bool IsMediated() const;
    bool CanShowDummyAd() const;
    Ref<AdContext> PrepareContext(const Ref<AdInfo>& info, AdType type, int reward);
    Task<Ref<AdContext>> PrepareDummyContext(Ref<AdInfo> info, AdType type, int reward);
    void Report(const QString& topic, const AdContext& context) const;
    Task<> ShowInvalidedAdAlert();
    Task<> LoadInBackground(Task<> load, QString failureText);

    Task<AdResult> ShowRewardedAd(Ref<AdContext> context, CancellationToken token);
    Task<AdResult> HandleRewardedAdException(std::exception_ptr failure, Ref<AdContext> context,
                                             CancellationToken token);
    Task<AdResult> ShowRewardedDummyAd(Ref<AdContext> context);

    bool IsInterstitialEnabledByConfig() const;
    Task<AdResult> ShowInterstitialAd(Ref<AdContext> context, CancellationToken token);
    Task<> AdTimeCancel(CancellationToken stop);
    Task<bool> HandleInterstitialAdException(std::exception_ptr failure, Ref<AdContext> context,
                                             CancellationToken token);
    Task<AdResult> ShowInterstitialDummyAd(Ref<AdContext> context);

    Ref<DummyAdProvider> _dummyAdProvider;
    IoCProvider<DialogManager> _dialogs;
    Ref<WaitDialogPreloader> _preloader;
    Ref<GameApiClient> _apiClient;
    Ref<PlayerService> _playerService;
    Ref<GameConfig> _gameConfig;
    Ref<DailyTaskService> _dailyTaskService;
    Ref<VipService> _vipService;
    Ref<MaxSdk> _mediationSdk;
    Ref<Publisher<AdShowEvent>> _adShowPublisher;
    Ref<Publisher<AdRevenueEvent>> _adRevenuePublisher;

    Ref<IAdService> _adProvider;
    AdSettingsDescriptor _adSettings;
    Ref<VipModel> _vip;
    bool _fake = true;
    qint64 _lastShowTime = 0;
    bool _isRewarded = false;
    /// The rewarded ad of the network on screen, if any.
    Ref<AdContext> _shownRewarded;
    bool _isAppMinimized = false;
    bool _isAppReturned = false;
    /// The latest loads in the background; while one runs, no other of its kind starts.
    Task<> _rewardedLoad;
    Task<> _pageLoad;
};

} // namespace Taleon
