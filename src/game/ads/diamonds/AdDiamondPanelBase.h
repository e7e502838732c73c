#pragma once

#include "game/ads/diamonds/AdDiamondService.h"
#include "game/common/Countdown.h"
#include "ui/Controller.h"

namespace Taleon {

class AdService;
class DescriptorAccess;
class GameConfig;
class PlayerService;
class WaitDialogPreloader;

/// What the free-diamonds dialog and banner share: it runs one view, has the server pay for it and shows the award.
class AdDiamondPanelBase : public Component {
public:
    static void Describe(Describer<AdDiamondPanelBase>& d);

protected:
    /// Loads the row. `updateAdDiamonds` follows every award, and may be empty.
    Task<> InitAsync(Action<> updateAdDiamonds);
    /// Fetches `_adDiamond`; false, after a warning, when that failed.
    Task<bool> FetchState();
    /// It lies outside the row when the server's count does not fit it.
    int NextPosition() const { return int(_awards.size()) - _adDiamond.AvailableCount; }
    Task<> ShowRewardedVideo();

    virtual void UpdatePanel() = 0;
    virtual void OnCloseClick() {}

    Ref<DialogManager> _dialogManager;
    AdDiamondInfo _adDiamond;
    std::vector<int> _awards;
    Countdown _countdown;

private:
    Task<> OnSuccessReward(int requestId, bool isDummy);
    /// Closes the panel, and tells whether the diamonds may have been paid all the same.
    Task<> TellFailedTake(std::exception_ptr failure);

    Ref<AdService> _adService;
    Ref<AdDiamondService> _adDiamondService;
    Ref<PlayerService> _playerService;
    Ref<DescriptorAccess> _descriptorAccess;
    Ref<GameConfig> _gameConfig;
    Ref<WaitDialogPreloader> _preloader;
    Action<> _updateAdPanel;
};

} // namespace Taleon
