/*
 * Presents VIP and, by the status of the player's VipModel, shows one of three containers: buy,
 * collect today's award, or a countdown. Open puts the dialog over its backdrop and passes it the
 * action that hides the backdrop. Buying goes through VipSeller and collecting through VipService;
 * both paths end by closing the dialog, so the status is not refreshed after them. OnCloseClick
 * runs the caller's _onClose and then closes, while Close alone skips that callback.
 */
#include "game/store/vip/VipDialog.h"

#include "core/api/RequestFate.h"
#include "core/l10n/IL10nService.h"
#include "game/base/config/DescriptorAccess.h"
#include "game/base/config/descriptors/KeysDescriptor.h"
#include "game/base/config/descriptors/VipDescriptor.h"
#include "game/common/RequestFailure.h"
#include "game/common/TroubleWords.h"
#include "game/player/service/PlayerService.h"
#include "game/store/StoreDialogs.h"
#include "game/store/currency/CurrencyService.h"
#include "game/store/vip/VipSeller.h"
#include "game/store/vip/VipService.h"

namespace Taleon {

namespace {

constexpr float REPEAT_TIME = 1;

}

void VipBackgroundDialog::Describe(Describer<VipBackgroundDialog>& d) {
    d.Template("UI/Dialog/Home/Vip/pfVipBackgroundDialog@embededsync");
    d.Inject(&VipBackgroundDialog::_dialogs);
}

Action<> VipBackgroundDialog::OnClose() {
    return Bind(this, [this] { _dialogs->Hide(this); });
}

void VipDialog::Describe(Describer<VipDialog>& d) {
    d.Template("UI/Dialog/Home/Vip/pfVipDialog@embededsync");
    d.Inject(&VipDialog::_vipService, &VipDialog::_seller, &VipDialog::_currency, &VipDialog::_dialogs,
             &VipDialog::_storeDialogs, &VipDialog::_l10n, &VipDialog::_players, &VipDialog::_descriptors);
    d.Bind("BuyContainer", &VipDialog::_buyContainer);
    d.Bind("CollectRewardContainer", &VipDialog::_collectContainer);
    d.Bind("TimerContainer", &VipDialog::_timerContainer);
    d.Bind("TotalRewardValue", &VipDialog::_totalReward);
    d.Bind("NowRewardText", &VipDialog::_nowReward);
    d.Bind("DailyRewardText", &VipDialog::_dailyReward);
    d.Bind("KeysBoostValue", &VipDialog::_keysBoost);
    d.Bind("NewPrice", &VipDialog::_newPrice);
    d.Bind("OldPrice", &VipDialog::_oldPrice);
    d.Bind("CollectRewardValue", &VipDialog::_collectReward);
    d.Bind("Timer", &VipDialog::_timeLeft);
    d.OnClick("CloseButton", &VipDialog::OnCloseClick);
    d.OnClick("BuyButton", &VipDialog::OnActivateClick);
    d.OnClick("CollectRewardButton", &VipDialog::OnTakeAwardClick);
    d.Created(&VipDialog::Init);
}

void VipDialog::Open(DialogManager& dialogs, const Ref<VipModel>& vip, Action<> onClose) {
    // The backdrop has to be shown first, because its OnClose action is an argument of the VIP
    // dialog. If it cannot be found afterwards, the VIP dialog is not shown.
    dialogs.ShowModal<VipBackgroundDialog>();
    if (const auto backdrop = dialogs.GetDialog<VipBackgroundDialog>()) {
        dialogs.ShowModal<VipDialog>(vip, std::move(onClose), backdrop->OnClose());
    }
}

void VipDialog::Init(const Ref<VipModel>& vip, Action<> onClose, Action<> onCloseBack) {
    // An empty model stands in for null, so the later reads of _vip need no check.
    _vip = vip ? vip : New<VipModel>();
    _onClose = std::move(onClose);
    _onCloseBack = std::move(onCloseBack);
    ShowBenefits();
    ShowContentByStatus();
}

void VipDialog::ShowBenefits() {
    const VipDescriptor& pack = *_descriptors->VipDescriptor();
    // The number is filled in before the text, so a percent sign in the translated message cannot
    // be taken for a placeholder. An award of 500 gives "<b>500—</b>" and then the message.
    const QString rewardLine = "<b>%1—</b> %2";
    _totalReward->SetText(QString::number(pack.TotalAward));
    _nowReward->SetText(rewardLine.arg(pack.Award).arg(_l10n->Message("#vipNow")));
    _dailyReward->SetText(rewardLine.arg(pack.DailyAward).arg(_l10n->Message("#vipDaily")));
    _keysBoost->SetText(QString::number(_descriptors->KeysDescriptor()->MaxFreeKeyCountForVip));
    _collectReward->SetText(QString::number(pack.DailyAward));

    const Money price = _currency->GetPackMoney(pack.PackId, pack.Tier);
    _newPrice->SetText(price.Text());
    _oldPrice->SetText(price.OldPriceText(pack.Discount));
}

void VipDialog::ShowContentByStatus() {
    const VipStatusType status = _vip->Status();
    _buyContainer->SetActive(status == VipStatusType::NOT_ACTIVATED);
    _collectContainer->SetActive(status == VipStatusType::NOT_COLLECTED_REWARD);
    _timerContainer->SetActive(status == VipStatusType::COLLECTED_REWARD);
    // The status is read again at each tick, so once the wait is over this branch stops the timer
    // and the containers above have already switched.
    if (status != VipStatusType::COLLECTED_REWARD) {
        return _timer.Stop();
    }

    _timeLeft->SetText(TimeUtils::ConvertToTimerFormat(_vip->AwardTime - TimeUtils::Now()));
    // The timer calls this same method. Without the test, each tick would start another timer.
    if (!_timer.IsRunning()) {
        _timer = Timer::Repeat(this, REPEAT_TIME, REPEAT_TIME, [this] { ShowContentByStatus(); });
    }
}

void VipDialog::OnCloseClick() {
    if (_onClose) {
        _onClose();
    }
    Close();
}

void VipDialog::Close() {
    // Purchases and requests are awaited, so the dialog may be gone by the time they get here. A
    // second call then does nothing.
    if (IsDestroyed()) {
        return;
    }
    if (_onCloseBack) {
        _onCloseBack();
    }
    _dialogs->Hide(this);
}

Task<> VipDialog::OnActivateClick() {
    if (!_seller->CheckReady()) {
        co_return;
    }
    // Not unlocked again, since both outcomes of the purchase below close the dialog.
    Owner()->SetInteractable(false);
    // Buy has been given _onClose, so after a sale only Close runs. Without a sale, OnCloseClick
    // runs the callback here.
    if (co_await _seller->Buy(_onClose)) {
        Close();
    } else {
        OnCloseClick();
    }
}

Task<> VipDialog::OnTakeAwardClick() {
    _collectContainer->SetInteractable(false);
    // Covers the early exit after a failure as well as the normal end.
    const Finally unlock([this] { _collectContainer->SetInteractable(true); });
    VipAwardResponse answer;
    // C++ does not allow co_await inside a catch handler, so the exception is kept here and dealt
    // with after the block.
    std::exception_ptr failure;
    try {
        answer = co_await _vipService->TakeAward();
    } catch (const Exception&) {
        failure = std::current_exception();
    }
    if (failure) {
        co_return co_await TellNotTaken(failure);
    }
    if (answer.Success) {
        // The player is reloaded before the reward is shown, so the balance is already fresh when
        // the reward dialog appears.
        co_await _players->ReloadPlayer();
        // _onClose is passed on as a copy, because OnCloseClick below still needs it.
        _storeDialogs->ShowDiamondReward(answer.Award, "#awardVipDescription", _onClose);
    } else {
        _storeDialogs->ShowAlert("#vipIsTakenTitle", "#vipIsTakenMessage").Forget();
    }
    OnCloseClick();
}

Task<> VipDialog::TellNotTaken(std::exception_ptr failure) {
    // Only a refusal is sure to mean that nothing was paid, so the balance is not read again in
    // this case.
    if (FateOf(failure) == RequestFate::REFUSED) {
        RequestFailure::ShowKept(_dialogs.Get(), TroubleWords::Title(TroubleOf(failure)), failure, QString()).Forget();
        co_return OnCloseClick();
    }
    // Paid or not, the balance read again shows what the server holds; the next take is answered as this one was.
    co_await _players->CatchUpWithServer();
    // Not awaited, so the dialog closes at once while the alert stays up.
    RequestFailure::ShowMaybeDone(_dialogs.Get(), failure, "#vipAwardMaybeTaken").Forget();
    OnCloseClick();
}

} // namespace Taleon
