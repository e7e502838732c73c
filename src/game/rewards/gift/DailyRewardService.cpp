/*
 * Shows the calendar when a gift is waiting, takes the gift once the dialog has closed, and
 * celebrates each reward. Control runs from TryShowPopup through ShowPopup and TakeDailyAward to
 * AccrualReward. The shared _takeKey identifies one take across repeated requests and is cleared
 * when its outcome is known. If the answer is lost, CatchUpAfterLostTake asks the server whether
 * the gift still waits.
 */
#include "game/rewards/gift/DailyRewardService.h"

#include "core/api/ApiException.h"
#include "core/api/RequestFate.h"
#include "core/logging/LoggerFactory.h"
#include "game/common/DialogManagerHelper.h"
#include "game/common/RequestFailure.h"
#include "game/common/effects/RewardEffectDialog.h"
#include "game/player/service/PlayerService.h"
#include "game/rewards/gift/DailyRewardDialog.h"
#include "game/rewards/gift/DailyRewardEndpoint.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger<DailyRewardService>();

RewardCurrency ConvertDailyRewardType(DailyRewardType type) {
    switch (type) {
    case DailyRewardType::KEYS: return RewardCurrency::KEYS;
    case DailyRewardType::COINS: return RewardCurrency::COINS;
    default: return RewardCurrency::DIAMONDS;
    }
}

} // namespace

void DailyRewardService::Describe(Injections<DailyRewardService>& d) {
    d.Inject(&DailyRewardService::_playerService, &DailyRewardService::_apiClient, &DailyRewardService::_dialogs);
}

Task<> DailyRewardService::TryShowPopup() {
    try {
        if (DailyRewardResponse calendar = co_await GetDailyReward(); calendar.CanTake) {
            co_await ShowPopup(std::move(calendar));
        }
    } catch (...) {
        LOG->Warn("Daily gift canTake failed", std::current_exception());
    }
}

Task<DailyRewardResponse> DailyRewardService::GetDailyReward() {
    return _apiClient->DailyReward()->GetDailyReward();
}

Task<DailyRewardBannerResponse> DailyRewardService::GetTimeBeforeNextReward() {
    return _apiClient->DailyReward()->GetTimeBeforeNextReward();
}

Task<> DailyRewardService::ShowPopup(DailyRewardResponse calendar) {
    co_await DialogManagerHelper::ShowAndWait<DailyRewardDialog>(_dialogs.Require(), calendar);
    co_await TakeDailyAward();
}

Task<> DailyRewardService::TakeDailyAward() {
    // A key still held here belongs to a take whose outcome is unknown. Sending it again marks the
    // request as a repeat; a new key would make it a separate take.
    if (_takeKey.isEmpty()) {
        _takeKey = ApiRequest::NewRequestKey();
    }
    // C++ does not allow co_await inside a catch handler, so the exception is carried out of it
    // and dealt with below.
    std::exception_ptr refusal;
    try {
        const DailyRewardTakenResponse taken = co_await _apiClient->DailyReward()->TakeDailyReward(_takeKey);
        // Cleared before the rewards are shown, so a failure during a celebration cannot leave an
        // answered take's key for the next gift.
        _takeKey.clear();
        if (!taken.Success) {
            co_return;
        }
        for (const DailyRewardModel& gift : taken.Rewards) {
            // Awaited one at a time, so the reward dialogs follow each other instead of opening
            // together.
            co_await AccrualReward(gift);
        }
    } catch (const ApiException&) {
        refusal = std::current_exception();
    } catch (...) {
        LOG->Warn("Daily gift take failed", std::current_exception());
    }
    if (!refusal) {
        co_return;
    }
    LOG->Warn("Daily gift take failed", refusal);
    // This branch leaves the key in place for a repeat; any other fate settles the take, and the
    // key is dropped.
    if (FateOf(refusal) == RequestFate::NOT_YET) {
        co_return co_await CatchUpAfterLostTake(refusal);
    }
    _takeKey.clear();
    co_await RequestFailure::ShowKept(_dialogs.Require(), "#giftNotTakenTitle", refusal, QString());
}

Task<> DailyRewardService::CatchUpAfterLostTake(std::exception_ptr failure) {
    // The take may have gone through on the server without its rewards being added here, so the
    // player's record is caught up first.
    co_await _playerService->CatchUpWithServer();
    bool given = false;
    try {
        given = !(co_await GetDailyReward()).CanTake;
    } catch (const Exception& e) {
        // If this question fails as well, given stays false and the key is kept, so the next take
        // still goes out as a repeat.
        LOG->Warn("whether the gift still waits could not be asked", e);
    }
    if (given) {
        _takeKey.clear();
        co_return co_await DialogManagerHelper::ShowAlert(_dialogs.Require(), "#giftGivenTitle", "#giftGivenMessage");
    }
    // The server has not given the gift, and offers it again: the reader is to know that it waits, before whatever
    // comes next.
    co_await RequestFailure::ShowKept(_dialogs.Require(), "#giftNotTakenTitle", failure, "#giftKept");
}

Task<> DailyRewardService::AccrualReward(DailyRewardModel gift) {
    // The record is updated before the dialog opens and does not depend on it. Count is used as it
    // came, since the server has already doubled it for VIP.
    _playerService->AddDailyReward(gift);
    return DialogManagerHelper::ShowAndWait<RewardEffectDialog>(
        _dialogs.Require(), ConvertDailyRewardType(gift.DailyRewardType), gift.Count, QString("#yourAward"));
}

} // namespace Taleon
