#pragma once

#include "game/store/vip/VipModel.h"
#include "platform/async/FrameClock.h"
#include "ui/Controller.h"

namespace Taleon {

class CurrencyService;
class DescriptorAccess;
class IL10nService;
class PlayerService;
class StoreDialogs;
class VipSeller;
class VipService;

/// The night sky behind the VIP dialog, which closes it.
class VipBackgroundDialog : public Component {
public:
    static void Describe(Describer<VipBackgroundDialog>& d);

    Action<> OnClose();

private:
    IoCProvider<DialogManager> _dialogs;
};

/// Tells what VIP gives and, by the player's record, sells it, hands out today's award or counts down to the next.
class VipDialog : public Component {
public:
    static void Describe(Describer<VipDialog>& d);
    /// Opens it over its backdrop. `vip` may be null.
    static void Open(DialogManager& dialogs, const Ref<VipModel>& vip, Action<> onClose = {});

    /// `onClose` runs when the player leaves, and again when a reward that the dialog showed is closed.
    void Init(const Ref<VipModel>& vip, Action<> onClose, Action<> onCloseBack);
    void Close();

private:
    void ShowBenefits();
    void ShowContentByStatus();
    void OnCloseClick();
    Task<> OnActivateClick();
    Task<> OnTakeAwardClick();
    /// A take without its answer may have been paid; one refused was not.
    Task<> TellNotTaken(std::exception_ptr failure);

    Ref<VipService> _vipService;
    Ref<VipSeller> _seller;
    Ref<CurrencyService> _currency;
    IoCProvider<DialogManager> _dialogs;
    Ref<StoreDialogs> _storeDialogs;
    Ref<IL10nService> _l10n;
    Ref<PlayerService> _players;
    Ref<DescriptorAccess> _descriptors;

    Ref<SceneObject> _buyContainer;
    Ref<SceneObject> _collectContainer;
    Ref<SceneObject> _timerContainer;
    Ref<UILabel> _totalReward;
    Ref<UILabel> _nowReward;
    Ref<UILabel> _dailyReward;
    Ref<UILabel> _keysBoost;
    Ref<UILabel> _newPrice;
    Ref<UILabel> _oldPrice;
    Ref<UILabel> _collectReward;
    Ref<UILabel> _timeLeft;

    Ref<VipModel> _vip;
    Action<> _onClose;
    Action<> _onCloseBack;
    Timer _timer;
};

} // namespace Taleon
