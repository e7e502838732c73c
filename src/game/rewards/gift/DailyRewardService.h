#pragma once

#include "core/ioc/Injection.h"
#include "game/rewards/gift/DailyRewardResponses.h"
#include "platform/async/Task.h"

namespace Taleon {

class DialogManager;
class GameApiClient;
class PlayerService;

/// Shows the gift calendar when today's gift is due, takes the gift and adds it to the balances.
class DailyRewardService : public Object {
public:
    static void Describe(Injections<DailyRewardService>& d);

    /// Never fails. It completes when the last reward dialog has closed, or without any when no gift is due.
    Task<> TryShowPopup();
    Task<DailyRewardResponse> GetDailyReward();
    Task<DailyRewardBannerResponse> GetTimeBeforeNextReward();

private:
    Task<> ShowPopup(DailyRewardResponse calendar);
    Task<> TakeDailyAward();
    Task<> AccrualReward(DailyRewardModel gift);
    /// A take without its answer may have been given all the same: the reader sees what the server holds, and is told
    /// whether the gift still waits.
    Task<> CatchUpAfterLostTake(std::exception_ptr failure);

    Ref<PlayerService> _playerService;
    Ref<GameApiClient> _apiClient;
    IoCProvider<DialogManager> _dialogs;
    /// The key of the take that has not been answered yet, which a take of the same gift sends again.
    QString _takeKey;
};

} // namespace Taleon
