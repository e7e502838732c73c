/*
 * Fetches the player's record, holds it and tells listeners about new balances. A record must be
 * in place, normally through `Init`, before a balance is changed or the days are counted. Server
 * answers arrive either as a whole record, which `UpdatePlayer` swaps in, or as single numbers,
 * which `SetBalance` writes into the held record.
 */
#include "game/player/service/PlayerService.h"

#include "core/api/RequestFate.h"
#include "core/logging/LoggerFactory.h"
#include "core/util/TimeUtils.h"
#include "game/base/admin/AdminSwitches.h"
#include "game/player/api/PlayerEndpoint.h"
#include "game/player/model/DailyRewardModel.h"
#include "game/player/service/IFacebookBinding.h"
#include "game/player/service/LocalPlayerStorage.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("PlayerService");

} // namespace

void PlayerService::Describe(Injections<PlayerService>& d) {
    d.Inject(&PlayerService::_apiClient, &PlayerService::_authService);
}

Task<> PlayerService::Init() {
    _player = co_await GetPlayer();
    // Saved before the requests that follow, so a failure in one of them still leaves this record
    // on the device.
    LocalPlayerStorage::Save(*_player);
    _timeDelta = co_await _apiClient->Player()->CalculateTimeDelta();
    _authService->UpdateAttachedFacebook(co_await _authService->HasBindedFacebook());
    if (_player->Admin && !AdminSwitches::HasSavedDraftEnabling()) {
        AdminSwitches::SetDraftEnabled(false);
    }
}

Task<> PlayerService::ReloadPlayer() {
    UpdatePlayer(co_await GetPlayer());
}

Task<> PlayerService::CatchUpWithServer() {
    try {
        co_await ReloadPlayer();
    } catch (const Exception& e) {
        LOG->Warn("the balances could not be read again after a request without its answer", e);
    }
}

Task<Ref<PlayerModel>> PlayerService::GetPlayer() {
    return _apiClient->Player()->GetPlayer();
}

Task<Ref<PlayerModel>> PlayerService::GetPlayerById(int playerId) {
    return _apiClient->Player()->GetPlayerById(playerId);
}

Task<> PlayerService::RequestFreeKey() {
    // Carries the failure out of the handler, because C++ allows no `co_await` inside a catch
    // block.
    std::exception_ptr failure;
    try {
        const Ref<PlayerModel> answer = co_await _apiClient->Player()->AddFreeKey();
        SetKeyCount(answer->KeyCount);
        SetLastFreeKeyTime(answer->LastFreeKeyTime);
    } catch (const Exception&) {
        // The endpoint has logged it, and the next visit home asks again.
        failure = std::current_exception();
    }
    // A key given with its answer lost shows in the balance read again.
    if (failure && FateOf(failure) == RequestFate::NOT_YET) {
        co_await CatchUpWithServer();
    }
}

Task<> PlayerService::UpdateNotificationStatus(bool active) {
    try {
        UpdatePlayer(co_await _apiClient->Player()->UpdateNotificationStatus(active));
    } catch (const Exception&) {
        // The endpoint has logged it, and the record keeps the former status.
    }
}

Task<> PlayerService::UpdateSocialNetInvitation() {
    return _apiClient->Player()->UpdateSocialNetInvitation();
}

void PlayerService::UpdatePlayer(Ref<PlayerModel> player) {
    _player = std::move(player);
    Dispatch(PlayerChangedEvent(_player));
}

// `balance` refers to a field of the held record, and the exchange writes it before the event goes
// out, so listeners read the new value. Setting 50 over 50 raises nothing.
void PlayerService::SetBalance(int& balance, int value) {
    if (std::exchange(balance, value) != value) {
        Dispatch(PlayerChangedEvent(_player));
    }
}

void PlayerService::AddToBalance(int& balance, int value) {
    SetBalance(balance, Numbers::WrappingAdd(balance, value));
}

void PlayerService::AddDailyReward(const DailyRewardModel& reward) {
    switch (reward.DailyRewardType) {
    case DailyRewardType::DIAMONDS: IncDiamonds(reward.Count); break;
    case DailyRewardType::KEYS: IncKeys(reward.Count); break;
    case DailyRewardType::COINS: IncCoins(reward.Count); break;
    }
}

int PlayerService::GetDaysSinceInstall() const {
    // By the wall clock, so that a change to or from summer time costs no day.
    const QDateTime registered = TimeUtils::FromUnixTimestamp(_player->RegDate);
    const QDate today = TimeUtils::FromUnixTimestamp(TimeUtils::Now()).date();
    const auto days = int(registered.date().daysTo(today));
    // A registration day that began after midnight is not whole and is taken off: from 1 March
    // 15:00 to 4 March `daysTo` gives 3 and the result is 2, while a registration at exactly 00:00
    // keeps 3. On the registration day itself the result is 0.
    return days > 0 && registered.time() != QTime(0, 0) ? days - 1 : days;
}

} // namespace Taleon
