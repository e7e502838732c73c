#pragma once

#include "ui/Controller.h"

namespace Taleon {

class AdService;

/// Offers to double a gift for a rewarded ad.
class DailyAdOfferDialog final : public Component {
public:
    /// Whether the ad has paid out, its request id, and whether it was the game's own ad.
    using Callback = Action<bool, int, bool>;

    static void Describe(Describer<DailyAdOfferDialog>& d);
    void Init(int rewardWithAd, Callback callback);

private:
    void OnTake() { Take(false, 0, false); }
    void Take(bool takenMore, int adRequestId, bool isDummy);
    Task<> OnWatch();

    IoCProvider<DialogManager> _dialogs;
    Ref<AdService> _adService;
    Ref<SceneObject> _adButton;
    Ref<UILabel> _adReward;
    int _rewardWithAd = 0;
    Callback _callback;
    bool _tapLocked = false;
};

} // namespace Taleon
