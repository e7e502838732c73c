/*
 * Shows the coin balance with the diamonds it would buy at both rates, and runs the exchange.
 * Every change of VIP, rate or balance made here ends in UpdateUI, which recalculates the two
 * amounts that the buttons and the reward dialog use. A click goes through a confirmation to the
 * server, and the outcome is success, a refusal or an unknown fate. The request key ties the tries
 * together: it outlives a try only while that try's fate is unknown.
 */
#include "game/store/converter/CoinConverterDialog.h"

#include "core/api/ApiRequest.h"
#include "core/api/RequestFate.h"
#include "core/logging/LoggerFactory.h"
#include "game/common/DialogManagerHelper.h"
#include "game/common/RequestFailure.h"
#include "game/common/effects/RewardEffectDialog.h"
#include "game/player/service/PlayerService.h"
#include "game/store/converter/CoinConverterService.h"
#include "game/store/vip/VipDialog.h"
#include "game/store/vip/VipService.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("CoinConverterDialog");

void Show(const Ref<UILabel>& label, int number) {
    label->RenderText(QString::number(number));
}

} // namespace

void CoinConverterDialog::Describe(Describer<CoinConverterDialog>& d) {
    using T = CoinConverterDialog;
    d.Template("UI/Dialog/CoinChange/pfCoinConverterDialog@embededsync").Fog(DARK_FOG);
    d.Inject(&T::_playerService, &T::_converterService, &T::_vipService, &T::_dialogs);
    d.Bind("SimpleExchangeContainer", &T::_simpleExchangeContainer);
    d.Bind("CoinsCountTC", &T::_coinsCount);
    d.Bind("VipDiamondsCountText", &T::_vipDiamondsCountText);
    d.Bind("VipCoinConverterRateTC", &T::_vipCoinConverterRate);
    d.Bind("VipDiamondConverterRateTC", &T::_vipDiamondConverterRate);
    d.Bind("SimpleDiamondsCountText", &T::_simpleDiamondsCountText);
    d.Bind("CoinConverterRateTC", &T::_coinConverterRate);
    d.Bind("DiamondConverterRateTC", &T::_diamondsConverterRate);
    d.OnClick("VipExchangeButton", &T::OnVipExchangeButton);
    d.OnClick("SimpleExchangeButton", &T::OnSimpleExchangeButton);
    d.OnClick("CloseButton", &T::Close);
    d.Created(&T::Init);
}

// The rate must be set before SetVip, because SetVip already draws the amounts from it. The
// subscription then keeps the dialog current when VIP starts or ends while it is open.
void CoinConverterDialog::Init(const Ref<VipModel>& vip, const CoinRate& coinRate) {
    _coinRate = coinRate;
    SetVip(vip);
    _vipService->AddOnVipChanged(this, &CoinConverterDialog::OnVipChanged);
}

void CoinConverterDialog::SetVip(const Ref<VipModel>& vip) {
    _vipModel = vip;
    // A null model counts as no VIP.
    _hasVip = vip && vip->HasVip();
    UpdateUI();
}

void CoinConverterDialog::OnVipChanged(const VipChangedEvent& vipEvent) {
    SetVip(vipEvent.Vip);
}

void CoinConverterDialog::UpdateUI() {
    // Without an owner nothing is drawn or recalculated, though the caller's new VIP state and
    // rate are already stored.
    if (!Owner()) {
        return;
    }
    const int coins = _playerService->Player()->CoinCount;
    _vipProducedDiamonds = _coinRate.CalculateProducedDiamonds(CoinConverterType::VIP, coins);
    _simpleProducedDiamonds = _coinRate.CalculateProducedDiamonds(CoinConverterType::NORMAL, coins);
    Show(_coinsCount, coins);
    Show(_vipDiamondsCountText, _vipProducedDiamonds);
    Show(_vipCoinConverterRate, _coinRate.VipCoins);
    Show(_vipDiamondConverterRate, _coinRate.VipDiamonds);
    // With VIP the normal exchange is hidden, leaving only the better-known VIP button to use.
    _simpleExchangeContainer->SetActive(!_hasVip);
    Show(_simpleDiamondsCountText, _simpleProducedDiamonds);
    Show(_coinConverterRate, _coinRate.NormalCoins);
    Show(_diamondsConverterRate, _coinRate.NormalDiamonds);
}

// Without VIP this button offers the VIP dialog instead of an exchange.
void CoinConverterDialog::OnVipExchangeButton() {
    if (_hasVip) {
        ShowAcceptDialog(_vipProducedDiamonds);
    } else {
        VipDialog::Open(*_dialogs, _vipModel);
    }
}

Task<> CoinConverterDialog::ShowAcceptDialog(int producedDiamonds) {
    // Covers a balance below one whole unit: 99 coins at 100 coins a unit produce 0 diamonds, so
    // no request is sent.
    if (producedDiamonds < 1) {
        co_return co_await DialogManagerHelper::ShowAlert(_dialogs, "#diamondExchangeTitle", "#notEnoughCoins");
    }
    if (!co_await DialogManagerHelper::ShowConfirm(_dialogs, "#exchangeTitle", "#exchangeMessage")) {
        co_return;
    }
    // The exception is carried out of the try block because C++ does not allow co_await inside a
    // catch handler, and each way of reporting it has to wait for a dialog or the server.
    std::exception_ptr failure;
    try {
        if (co_await Exchange()) {
            co_return;
        }
    } catch (...) {
        failure = std::current_exception();
        LOG->Warn("Coin converter error: " + DescribeException(failure));
    }
    // Here the exchange is known not to have happened: the server answered without success, or the
    // request was refused. The key is dropped so that the next click counts as a new exchange.
    if (!failure || FateOf(failure) == RequestFate::REFUSED) {
        _tryKey.clear();
        co_return co_await ShowErrorAlert(failure);
    }
    // The exchange may have been made with its answer lost: the balance read again shows it, and one tried again is
    // answered as it was then.
    co_await _playerService->CatchUpWithServer();
    UpdateUI();
    if (_dialogs) {
        co_await RequestFailure::ShowMaybeDone(_dialogs, failure, "#exchangeMaybeMade");
    }
}

Task<bool> CoinConverterDialog::Exchange() {
    // A key that is still set belongs to a try whose fate is unknown. Sending it again lets the
    // server recognise that exchange instead of making a second one.
    if (_tryKey.isEmpty()) {
        _tryKey = ApiRequest::NewRequestKey();
    }
    const CoinConverterResponse response = co_await _converterService->Exchange(_tryKey);
    // Reached for any answer, successful or not. If the request throws, this line is skipped and
    // the key stays for ShowAcceptDialog to keep or clear.
    _tryKey.clear();
    _hasVip = response.HasVip;
    _coinRate = response.CoinRate();
    // The new balances go to the player service first, since UpdateUI below reads the coins from
    // there.
    if (response.Success) {
        _playerService->SetCoinCount(response.Coins);
        _playerService->SetDiamonds(response.Diamonds);
        if (_dialogs) {
            // The amounts are still those calculated before the exchange. Calling UpdateUI earlier
            // would spoil them: 250 coins at 100 coins for 3 diamonds showed 6, but with 50 coins
            // left the recalculated amount would be 0.
            _dialogs->ShowModal<RewardEffectDialog>(RewardCurrency::DIAMONDS,
                                                    _hasVip ? _vipProducedDiamonds : _simpleProducedDiamonds,
                                                    "#coinConverterSuccessMessage", Action<>());
        }
    }
    UpdateUI();
    co_return response.Success;
}

// With a failure the message is built from it. Without one, the VIP state is read again and
// redrawn before the alert, so the dialog behind it shows the current offer.
Task<> CoinConverterDialog::ShowErrorAlert(std::exception_ptr failure) {
    if (failure) {
        co_return co_await RequestFailure::ShowKept(_dialogs, "#coinConverterErrorTitle", failure, QString());
    }
    // The usual cause is a VIP that has run out meanwhile.
    SetVip(co_await _vipService->Get(true));
    if (_dialogs) {
        co_await DialogManagerHelper::ShowAlert(_dialogs, "#coinConverterErrorTitle", "#coinConverterErrorMessage");
    }
}

} // namespace Taleon
