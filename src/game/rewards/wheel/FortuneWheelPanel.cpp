/*
 * Runs the two wheels on the home panel, from the click on a spin to the moment its prize has been
 * seen. A spin sets the lock, asks the service for the result and turns the wheel to the drawn
 * slot, while the service waits out the turn, shows the prize and calls back to unlock. The
 * diamond wheel is also compared with the server's before each spin and after each prize. Both
 * wheels read the service's shared Info, which must be loaded before the panel is created.
 */
#include "game/rewards/wheel/FortuneWheelPanel.h"

#include "core/api/ApiException.h"
#include "core/api/RequestFate.h"
#include "core/ioc/AppContext.h"
#include "core/logging/LoggerFactory.h"
#include "game/base/navigation/IGameRouter.h"
#include "game/books/service/MainMenuService.h"
#include "game/common/RequestFailure.h"
#include "game/common/WaitScope.h"
#include "game/rewards/wheel/FortuneWheelService.h"
#include "game/rewards/wheel/FortuneWheelView.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger<FortuneWheelPanel>();

constexpr float REINIT_DELAY = 1;
constexpr float RELOAD_DELAY = 2;

} // namespace

void FortuneWheelPanel::Describe(Describer<FortuneWheelPanel>& d) {
    d.Template("UI/Panel/Home/WheelFortune/pfWheelFortunePanel@embededsync");
    d.Inject(&FortuneWheelPanel::_dialogs, &FortuneWheelPanel::_mainMenu, &FortuneWheelPanel::_wheelService);
    d.Bind("CoinWheelContainer", &FortuneWheelPanel::_coinWheelContainer);
    d.Bind("DmdWheelContainer", &FortuneWheelPanel::_dmdWheelContainer);
    d.BindController("CoinWheeItemContainer", &FortuneWheelPanel::_coinWheel);
    d.BindController("DmdWheeItemContainer", &FortuneWheelPanel::_dmdWheel);
    d.Bind("CoinPriceValue", &FortuneWheelPanel::_coinPriceValue);
    d.Bind("DmdPriceValue", &FortuneWheelPanel::_dmdPriceValue);
    d.Bind("CoinTitle", &FortuneWheelPanel::_coinTitle);
    d.Bind("Timer", &FortuneWheelPanel::_timerText);
    d.OnClick("CloseButton", &FortuneWheelPanel::Close);
    d.OnClick("CoinWheelTab", &FortuneWheelPanel::OnCoinWheelTab);
    d.OnClick("DmdWheelTab", &FortuneWheelPanel::OnDmdWheelTab);
    d.OnClick("SpinCoinWheelButton", &FortuneWheelPanel::OnSpinCoinWheel);
    d.OnClick("SpinDmdWheelButton", &FortuneWheelPanel::OnSpinDmdWheel);
    d.Created(&FortuneWheelPanel::Init);
}

void FortuneWheelPanel::Init() {
    _mainMenu->HideMenuButton();
    SwitchWheel(FortuneWheelType::COINS);
    UpdateTimerDependingText(_wheelService->Info()->TimeBeforeNextReward);
    FillWheels();
}

void FortuneWheelPanel::Close() {
    if (!_spinning && _onClose) {
        _onClose();
    }
}

// The field guards the handlers and the view variable drives the look, so both change here
// together.
void FortuneWheelPanel::SetSpinning(bool spinning) {
    _spinning = spinning;
    Owner()->View().Write("spinning", spinning);
}

void FortuneWheelPanel::SwitchWheel(FortuneWheelType type) {
    if (!_spinning) {
        _coinWheelContainer->SetActive(type == FortuneWheelType::COINS);
        _dmdWheelContainer->SetActive(type == FortuneWheelType::DIAMONDS);
    }
}

void FortuneWheelPanel::FillWheels() {
    const FortuneWheelDescriptor& wheels = _wheelService->Info()->FortuneWheelDescriptor;
    _coinPriceValue->SetText(QString::number(wheels.CoinsWheelPrice));
    _dmdPriceValue->SetText(QString::number(wheels.DiamondsWheelPrice));
    _coinWheel->Fill(wheels.CoinsSlots);
    _dmdWheel->Fill(wheels.DiamondsSlots);
}

void FortuneWheelPanel::UpdateTimerDependingText(int timeBeforeFreeSpin) {
    const bool free = _wheelService->Info()->FreeSpin;
    Owner()->View().Write("freeSpin", free);
    _coinTitle->SetText(free ? "#wheelDescription" : "#wheelTimer");
    if (free) {
        // A free spin has nothing to count down to.
        return;
    }
    // The server decides at the next spin whether it is really free.
    _countdown.Start(
        this, timeBeforeFreeSpin, [this](const QString& left) { _timerText->SetText(left); },
        [this] {
            // Info is shared with the service, so the next spin counts as the free one. The call
            // below then takes the free branch and starts no new countdown.
            _wheelService->Info()->FreeSpin = true;
            UpdateTimerDependingText(0);
        });
}

Task<> FortuneWheelPanel::OnSpinCoinWheel() {
    if (_spinning) {
        co_return;
    }
    SetSpinning(true);
    // Read before the spin, because the service clears FreeSpin as soon as a coin spin begins.
    const bool wasFree = _wheelService->Info()->FreeSpin;
    int timeBeforeFreeSpin = 0;
    // Runs on every way out, failures included. Only a free spin needs it: for a paid one the
    // countdown is already running. An answer with 3600 starts it at 3600, and if a refusal gave
    // the free spin back, the free title returns instead.
    const Finally restartCountdown([&] {
        if (wasFree && !IsDestroyed()) {
            UpdateTimerDependingText(timeBeforeFreeSpin);
        }
    });
    try {
        const FortuneWheelResult result =
            co_await _wheelService->Spin(FortuneWheelType::COINS, Bind(this, [this] { SetSpinning(false); }));
        timeBeforeFreeSpin = result.TimeBeforeNextReward;
        co_await ShowResult(result, _coinWheel, "#noCoinsDescription");
    } catch (const ApiException&) {
        // After a lost answer the service has tried to read its state again, so Info holds the
        // newest time known.
        timeBeforeFreeSpin = _wheelService->Info()->TimeBeforeNextReward;
        TellNotTaken(std::current_exception(), true);
    } catch (...) {
        // Other exceptions are not explained to the reader here, but the lock must still be lifted
        // before they travel on.
        SetSpinning(false);
        throw;
    }
}

Task<> FortuneWheelPanel::OnSpinDmdWheel() {
    if (_spinning) {
        co_return;
    }
    SetSpinning(true);
    // Tells a failure of the check, when nothing was spun, from one of the spin itself.
    bool sent = false;
    try {
        // On false a restart is under way, and the panel stays locked until then.
        if (co_await CheckDmdWheelStatus()) {
            sent = true;
            const FortuneWheelResult result = co_await _wheelService->Spin(
                FortuneWheelType::DIAMONDS, Bind(this, [this] { OnDmdPrizeSeen().Forget(); }));
            co_await ShowResult(result, _dmdWheel, "#noDiamondsDescription");
        }
    } catch (const ApiException&) {
        TellNotTaken(std::current_exception(), sent);
    } catch (...) {
        SetSpinning(false);
        throw;
    }
}

void FortuneWheelPanel::TellNotTaken(const std::exception_ptr& failure, bool sent) {
    LOG->Warn("Fortune wheel spin failed", failure);
    SetSpinning(false);
    // Only a spin that was never sent, or that the server refused, has surely not turned. Any other may have turned on
    // the server with its answer lost, and the balances that it holds, read again meanwhile, say.
    if (sent && FateOf(failure) != RequestFate::REFUSED) {
        return RequestFailure::ShowMaybeDone(_dialogs, failure, "#spinMaybeTaken").Forget();
    }
    RequestFailure::ShowKept(_dialogs, "#spinNotTakenTitle", failure, "#spinKept").Forget();
}

Task<> FortuneWheelPanel::ShowResult(FortuneWheelResult result, Ref<FortuneWheelView> wheel, QString noMoneyText) {
    if (result.Status == FortuneWheelStatus::SUCCESS) {
        // The lock stays on here. The callback given to Spin lifts it after the prize; with no
        // prize to wait for, the other branch lifts it itself.
        co_await wheel->PlayWheelAnimation(result.Slot.Slot);
    } else {
        co_await DialogManagerHelper::ShowAlert(_dialogs, "", noMoneyText);
        SetSpinning(false);
    }
}

Task<> FortuneWheelPanel::OnDmdPrizeSeen() {
    // Unlocks even when the check throws, or the panel could not be closed any more.
    const Finally unlock([this] { SetSpinning(false); });
    co_await CheckDmdWheelStatus();
}

Task<bool> FortuneWheelPanel::CheckDmdWheelStatus() {
    const FortuneWheelActualType state = co_await _wheelService->ActualDmdSlotsState();
    // The panel may have been destroyed during the request, and the code below touches its
    // widgets.
    DestroyToken().ThrowIfCancellationRequested();
    if (state == FortuneWheelActualType::ACTUAL) {
        co_return true;
    }
    const WaitScope wait(_dialogs);
    if (state == FortuneWheelActualType::RELOAD) {
        co_await Delay(RELOAD_DELAY);
        AppContext::Resolve<IGameRouter>()->Restart();
        co_return false;
    }
    co_await Delay(REINIT_DELAY);
    // Fetch before fill, since FillWheels only copies from Info. The spin may then go on, with the
    // drawn slot number matching the wheel on show.
    co_await _wheelService->UpdateSlots();
    FillWheels();
    co_return true;
}

} // namespace Taleon
