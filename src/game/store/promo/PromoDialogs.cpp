/*
 * Takes a promo code from the gift centre's banner to its reward. The banner opens
 * ApplyPromocodeDialog, which sends the code to PromoService and branches on the outcome: a coin
 * reward, an award dialog chosen by type, an error alert, or a failure message. Past its click
 * guard, the dialog closes on each way out except a failure that leaves open whether the code was
 * redeemed. Balances are not added up here; they are set from the player that PlayerService
 * returns.
 */
#include "game/store/promo/PromoDialogs.h"

#include "core/api/ApiException.h"
#include "core/api/RequestFate.h"
#include "core/l10n/IL10nService.h"
#include "game/common/RequestFailure.h"
#include "game/player/service/PlayerService.h"
#include "game/store/StoreDialogs.h"
#include "game/store/choicepass/ChoicePassRewardEffectDialog.h"
#include "game/store/choicepass/ChoicePassService.h"
#include "game/store/dailypass/DailyPassRewardEffectDialog.h"
#include "game/store/promo/PromoService.h"
#include "game/store/vip/VipService.h"

namespace Taleon {

void PromoStockPanel::Describe(Describer<PromoStockPanel>& d) {
    d.Template("UI/Panel/Home/Stock/Element/Banners/pfPromoCodeStockBanner@embededsync");
    d.Inject(&PromoStockPanel::_dialogs);
    d.OnClick("", &PromoStockPanel::OnClick);
}

void PromoStockPanel::OnClick() {
    _dialogs->ShowModal<ApplyPromocodeDialog>();
}

void ApplyPromocodeDialog::Describe(Describer<ApplyPromocodeDialog>& d) {
    using Self = ApplyPromocodeDialog;
    d.Template("UI/Dialog/Home/PromoCode/pfApplyPromocodeDialog@embededsync").Fog(DARK_FOG);
    d.Inject(&Self::_dialogs, &Self::_storeDialogs, &Self::_promo, &Self::_choicePasses, &Self::_players);
    d.Bind("PromoCodeInput", &Self::_promoCodeInput);
    d.OnClick("CloseButton", &Self::Close);
    d.OnClick("ApplyButton", &Self::OnApplyClick);
    d.Created(&Self::Init);
}

void ApplyPromocodeDialog::Init() {
    // Submitting the input field takes the same path as the apply button, so both share the
    // _canClick guard.
    _promoCodeInput->OnSubmit.Subscribe(this, &ApplyPromocodeDialog::OnApplyClick);
}

void ApplyPromocodeDialog::Close() {
    _dialogs->Hide(this);
}

Task<> ApplyPromocodeDialog::OnApplyClick() {
    // Lets one try through at a time: a second tap or submit finds false and leaves. It stays
    // false when the dialog is about to close.
    if (!std::exchange(_canClick, false)) {
        co_return;
    }
    _storeDialogs->ShowWait();
    bool kept = false;
    // Runs on each exit below, also when an exception other than ApiException passes through, so
    // the wait screen does not stay up. It is declared after `kept`, which therefore outlives it.
    const Finally close(Bind(this, [this, &kept] {
        if (!kept) {
            Close();
        }
        _storeDialogs->HideWait();
    }));
    // A code tried again as it stands is the same request: one that the server redeemed and whose answer was lost is
    // answered as it was then.
    const QString code = _promoCodeInput->Text();
    // After a failed "ABC", another "ABC" keeps its key, while "ABD" gets a new one. The exchange
    // notes the code for the next comparison either way.
    if (code != std::exchange(_triedCode, code)) {
        _tryKey = ApiRequest::NewRequestKey();
    }
    Ref<PromoAwardResponse> answer;
    // Carries the exception out of the handler, because C++ does not allow co_await inside a catch
    // block and the recovery below needs one.
    std::exception_ptr failure;
    try {
        answer = co_await _promo->ApplyPromo(code, _tryKey);
    } catch (const ApiException&) {
        failure = std::current_exception();
    }
    if (failure && FateOf(failure) == RequestFate::REFUSED) {
        RequestFailure::ShowKept(_dialogs.Get(), "#promoNotTakenTitle", failure, QString()).Forget();
        co_return;
    }
    if (failure) {
        // The code may have been redeemed with its answer lost: the balance read again shows it, and the same code
        // tried again is answered as it was then.
        kept = true;
        // The dialog stays open, and without this reset the guard would ignore each further tap.
        _canClick = true;
        co_await _players->CatchUpWithServer();
        RequestFailure::ShowMaybeDone(_dialogs.Get(), failure, "#promoMaybeTaken").Forget();
        co_return;
    }
    // 100 coins alone skip the award dialog; 100 coins and 1 key go on to the Success test and are
    // listed there.
    if (answer->OnlyCoins()) {
        UpdatePlayerCoins(answer->Coins).Forget();
    } else if (answer->Success) {
        ShowRewardDialog(answer);
    } else {
        ShowErrorAlert(answer->CodeError);
    }
}

// Codes up to 1 share title 0 and higher ones title 1, while the message follows the exact code: 3
// gives "#promoErrorTitle1" and "#promoErrorMessage3".
void ApplyPromocodeDialog::ShowErrorAlert(int codeError) {
    _storeDialogs
        ->ShowAlert(QString("#promoErrorTitle%1").arg(codeError > 1 ? 1 : 0),
                    QString("#promoErrorMessage%1").arg(codeError))
        .Forget();
}

void ApplyPromocodeDialog::ShowRewardDialog(const Ref<PromoAwardResponse>& promoAward) {
    // The code is spent even if its award cannot be read, so a pass of the general kind is shown then.
    switch (promoAward->PromoType) {
    case PromoType::CURRENCY: return _dialogs->ShowModal<PromoAwardDialog>(promoAward);
    case PromoType::DAILYPASS:
        return _dialogs->ShowModal<DailyPassRewardEffectDialog>(
            JsonUtils::FromJson<DailyPassInfo>(promoAward->AwardInfo), nullptr);
    case PromoType::CHOICEPASS:
        // Needs no braces only as the last case: a case added below would jump past this
        // initialisation, which does not compile.
        const auto pass = New<ChoicePass>(JsonUtils::FromJson<ChoicePass>(promoAward->AwardInfo));
        // The pass is handed to the service before its dialog opens, so the grant does not depend
        // on what the player does there.
        _choicePasses->Grant(pass);
        return _dialogs->ShowModal<ChoicePassRewardEffectDialog>(pass, nullptr);
    }
}

// `coins` is only the amount to display; the balance comes from the awaited player, so the award
// is not added a second time.
Task<> ApplyPromocodeDialog::UpdatePlayerCoins(int coins) {
    _players->SetCoinCount((co_await _players->GetPlayer())->CoinCount);
    _storeDialogs->ShowCoinReward(coins, "#yourAward");
}

void PromoAwardDialog::Describe(Describer<PromoAwardDialog>& d) {
    d.Template("UI/Dialog/Home/PromoCode/pfPromocodeRewardDialog@embededsync").Fog(DARK_FOG);
    d.Inject(&PromoAwardDialog::_dialogs, &PromoAwardDialog::_players, &PromoAwardDialog::_vip,
             &PromoAwardDialog::_l10n);
    d.OnClick("GetRewardButton", &PromoAwardDialog::OnGetClick);
    d.Created(&PromoAwardDialog::Init);
}

void PromoAwardDialog::Init(const Ref<PromoAwardResponse>& promoAward) {
    ShowGroup("Diamonds", "Diamond", "#diamonds", promoAward->Diamonds);
    ShowGroup("Keys", "Key", "#keys", promoAward->Keys);
    ShowGroup("Vip", "Vip", "#vipDays", promoAward->VipDays);
    ShowGroup("Coins", "Coin", "#coins", promoAward->Coins);
}

// The template must hold the names built here: container "Diamonds" with prefix "Diamond" needs
// "DiamondRewardText" for the number and "DiamondText" for the unit. Neither lookup is checked for
// null. A count of 0 hides the group but still fills its labels.
void PromoAwardDialog::ShowGroup(const QString& container, const QString& labelPrefix, const QString& unitKey,
                                 int count) {
    const Ref<SceneObject> group = Owner()->FindDescendant(container);
    group->SetActive(count > 0);
    group->FindDescendant(labelPrefix + "RewardText")->GetComponent<UILabel>()->SetText(QString::number(count));
    group->FindDescendant(labelPrefix + "Text")->GetComponent<UILabel>()->SetText(_l10n->Plural(unitKey, count));
}

void PromoAwardDialog::OnGetClick() {
    _vip->DispatchVip(true);
    UpdatePlayerCurrency().Forget();
    _dialogs->Hide(this);
}

// Reads the player once and sets all three balances from that one answer, including those that the
// code did not change.
Task<> PromoAwardDialog::UpdatePlayerCurrency() {
    const Ref<PlayerModel> player = co_await _players->GetPlayer();
    _players->SetDiamonds(player->DiamondCount);
    _players->SetKeyCount(player->KeyCount);
    _players->SetCoinCount(player->CoinCount);
}

} // namespace Taleon
