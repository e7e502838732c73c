#pragma once

#include "game/common/Countdown.h"
#include "game/rewards/wheel/FortuneWheelModels.h"
#include "ui/Controller.h"

namespace Taleon {

class FortuneWheelService;
class FortuneWheelView;
class MainMenuService;

/// The home panel with the coin wheel and the diamond wheel. From a spin until its prize has been seen, it cannot be
/// closed, switched or spun again.
class FortuneWheelPanel final : public Component {
public:
    static void Describe(Describer<FortuneWheelPanel>& d);

    void Init();
    void SetOnCloseAction(Action<> onClose) { _onClose = std::move(onClose); }

private:
    void Close();
    void SetSpinning(bool spinning);
    void OnCoinWheelTab() { SwitchWheel(FortuneWheelType::COINS); }
    void OnDmdWheelTab() { SwitchWheel(FortuneWheelType::DIAMONDS); }
    void SwitchWheel(FortuneWheelType type);
    void FillWheels();
    void UpdateTimerDependingText(int timeBeforeFreeSpin);

    Task<> OnSpinCoinWheel();
    Task<> OnSpinDmdWheel();
    /// Turns the wheel to the prize; or says what is lacking, and unlocks.
    Task<> ShowResult(FortuneWheelResult result, Ref<FortuneWheelView> wheel, QString noMoneyText);
    Task<> OnDmdPrizeSeen();
    /// Brings the diamond wheel up to date. False when that takes a restart, which is then on its way.
    Task<bool> CheckDmdWheelStatus();
    /// A spin that the server did not take: the wheel is free again, and the reader told why.
    /// `sent` is false for a failure before the spin was sent.
    void TellNotTaken(const std::exception_ptr& failure, bool sent);

    Ref<DialogManager> _dialogs;
    Ref<MainMenuService> _mainMenu;
    Ref<FortuneWheelService> _wheelService;

    Ref<SceneObject> _coinWheelContainer;
    Ref<SceneObject> _dmdWheelContainer;
    Ref<FortuneWheelView> _coinWheel;
    Ref<FortuneWheelView> _dmdWheel;
    Ref<UILabel> _coinPriceValue;
    Ref<UILabel> _dmdPriceValue;
    Ref<UILabel> _coinTitle;
    Ref<UILabel> _timerText;

    Action<> _onClose;
    Countdown _countdown;
    bool _spinning = false;
};

} // namespace Taleon
