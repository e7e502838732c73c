/*
 * Works through the grants waiting on the server one at a time: announce, take, add to the
 * balances, show the award. ShowPopup drives the loop, and Take makes the server call and answers
 * whether the grant went through. UpdateCurrency and ShowRewardedDialog run only after a yes.
 * Keys, diamonds and coins change the balances, while passes are read from their JSON in the
 * dialog step.
 */
#include "game/store/accrual/CurrencyAccrualService.h"

#include "core/api/RequestFate.h"
#include "core/util/JsonUtils.h"
#include "game/common/DialogManagerHelper.h"
#include "game/common/RequestFailure.h"
#include "game/common/effects/RewardEffectDialog.h"
#include "game/player/service/PlayerService.h"
#include "game/store/accrual/CurrencyAccrualEndpoint.h"
#include "game/store/accrual/RewardContestDialog.h"
#include "game/store/choicepass/ChoicePassRewardEffectDialog.h"
#include "game/store/choicepass/ChoicePassService.h"
#include "game/store/dailypass/DailyPassRewardEffectDialog.h"
#include "platform/base/Numbers.h"

namespace Taleon {

namespace {

using DialogManagerHelper::ShowAndWait;

Task<> ShowAward(const Ref<DialogManager>& dialogs, RewardCurrency currency, int count) {
    return ShowAndWait<RewardEffectDialog>(dialogs, currency, count, QString("#yourAward"));
}

} // namespace

void CurrencyAccrualService::Describe(Injections<CurrencyAccrualService>& d) {
    using T = CurrencyAccrualService;
    d.Inject(&T::_apiClient, &T::_dialogs, &T::_choicePassService, &T::_playerService);
}

Task<> CurrencyAccrualService::ShowPopup() {
    const Ref<DialogManager> dialogs = _dialogs.Get();
    // The token comes from the same dialog manager that the whole loop uses, so losing that screen
    // ends the loop at its next check.
    const CancellationToken screenLeft = dialogs->DestroyToken();
    const std::vector<GameCurrencyAccrual> accruals = co_await _apiClient->CurrencyAccrual()->GetCurrencyAccruals();
    for (const GameCurrencyAccrual& accrual : accruals) {
        screenLeft.ThrowIfCancellationRequested();
        if (accrual.AccrualType == AccrualType::KEYS_AND_DIAMONDS) {
            co_await ShowAndWait<RewardContestDialog>(dialogs, accrual);
        }
        // One failure ends the run instead of skipping to the next accrual; those behind it stay
        // untaken.
        if (!co_await Take(dialogs, accrual.Id)) {
            co_return;
        }
        // The balances change before the second cancellation check: the server has already granted
        // the accrual, so it counts even when the screen is gone and no award can be shown.
        UpdateCurrency(accrual);
        screenLeft.ThrowIfCancellationRequested();
        co_await ShowRewardedDialog(dialogs, accrual);
    }
}

Task<bool> CurrencyAccrualService::Take(Ref<DialogManager> dialogs, int id) {
    std::exception_ptr failure;
    try {
        co_return co_await _apiClient->CurrencyAccrual()->TakeCurrencyAccrual(id);
    } catch (...) {
        // C++ does not allow co_await inside a handler, so the exception is kept and dealt with
        // below.
        failure = std::current_exception();
    }
    // Only a definite refusal is shown as a plain failure. After anything else the grant may have
    // gone through.
    if (FateOf(failure) == RequestFate::REFUSED) {
        RequestFailure::Show(dialogs, failure);
        co_return false;
    }
    // Granted with its answer lost, it shows in the balance read again, and is not offered again.
    co_await _playerService->CatchUpWithServer();
    co_await RequestFailure::ShowMaybeDone(dialogs, failure, "#accrualMaybeTaken");
    co_return false;
}

// Passes change nothing here. Counts are added as they come: 50 diamonds and 0 keys call
// IncDiamonds(50) and IncKeys(0).
void CurrencyAccrualService::UpdateCurrency(const GameCurrencyAccrual& accrual) {
    if (accrual.AccrualType == AccrualType::KEYS_AND_DIAMONDS) {
        _playerService->IncDiamonds(accrual.DiamondsCount);
        _playerService->IncKeys(accrual.KeysCount);
    } else if (accrual.AccrualType == AccrualType::COINS) {
        _playerService->IncCoins(Numbers::ParseInt(accrual.AccrualValue));
    }
}

// Takes the accrual by value, so the coroutine keeps its own copy across the waits.
Task<> CurrencyAccrualService::ShowRewardedDialog(Ref<DialogManager> dialogs, GameCurrencyAccrual accrual) {
    switch (accrual.AccrualType) {
    case AccrualType::KEYS_AND_DIAMONDS:
        // Each part has its own dialog and a zero part has none: 50 diamonds and 2 keys give two
        // in a row, diamonds first.
        if (accrual.DiamondsCount >= 1) {
            co_await ShowAward(dialogs, RewardCurrency::DIAMONDS, accrual.DiamondsCount);
        }
        if (accrual.KeysCount >= 1) {
            co_await ShowAward(dialogs, RewardCurrency::KEYS, accrual.KeysCount);
        }
        break;
    case AccrualType::COINS:
        co_await ShowAward(dialogs, RewardCurrency::COINS, Numbers::ParseInt(accrual.AccrualValue));
        break;
    case AccrualType::DAILYPASS:
        co_await ShowAndWait<DailyPassRewardEffectDialog>(dialogs,
                                                          JsonUtils::FromJson<DailyPassInfo>(accrual.AccrualValue));
        break;
    case AccrualType::CHOICEPASS: {
        const auto pass = JsonUtils::FromJson<Ref<ChoicePass>>(accrual.AccrualValue);
        // Granted before the wait, so the pass is already handed over while its dialog is open.
        _choicePassService->Grant(pass);
        co_await ShowAndWait<ChoicePassRewardEffectDialog>(dialogs, pass);
        break;
    }
    }
}

} // namespace Taleon
