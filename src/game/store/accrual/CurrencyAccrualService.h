#pragma once

#include "core/ioc/Injection.h"
#include "game/store/accrual/GameCurrencyAccrual.h"
#include "platform/async/Task.h"

namespace Taleon {

class ChoicePassService;
class DialogManager;
class GameApiClient;
class PlayerService;

/// Presents what the server has granted the player, takes it and applies it to the balances.
class CurrencyAccrualService : public Object {
public:
    static void Describe(Injections<CurrencyAccrualService>& d);

    /// One accrual after another, until the server refuses one. It is cancelled when the screen goes first; what was
    /// not taken by then comes again next time.
    Task<> ShowPopup();

private:
    /// False where the server did not grant it, or its answer did not come, which the reader is told.
    Task<bool> Take(Ref<DialogManager> dialogs, int id);
    void UpdateCurrency(const GameCurrencyAccrual& accrual);
    Task<> ShowRewardedDialog(Ref<DialogManager> dialogs, GameCurrencyAccrual accrual);

    Ref<GameApiClient> _apiClient;
    IoCProvider<DialogManager> _dialogs;
    Ref<ChoicePassService> _choicePassService;
    Ref<PlayerService> _playerService;
};

} // namespace Taleon
