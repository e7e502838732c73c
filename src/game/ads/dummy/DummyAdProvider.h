#pragma once

#include "core/ioc/Injection.h"
#include "platform/async/Task.h"

namespace Taleon {

class DialogManager;
class GameConfig;
class ScreenStructureManager;

/// Shows the game's own ad, for when there is no real one, and keeps it from coming too often.
class DummyAdProvider final : public Object {
public:
    static constexpr auto LAST_DUMMY_TIME = "lastDummyTime";

    static void Describe(Injections<DummyAdProvider>& d);

    /// The cooldown runs from the moment at which the last one opened, across restarts.
    bool CanShowAdDummy() const;
    /// These complete when the ad has ended.
    Task<> ShowRewardedAd();
    Task<> ShowInterstitialAd();

    /// The administrator's switches: flows of that kind skip the real ad.
    bool IsForcedInterstitialDummy = false;
    bool IsForcedRewardedDummy = false;

private:
    Task<> Show(const QString& adType);

    Ref<GameConfig> _gameConfig;
    IoCProvider<DialogManager> _dialogs;
    IoCProvider<ScreenStructureManager> _screenStructure;
};

} // namespace Taleon
