#pragma once

#include "core/events/GameEventDispatcher.h"
#include "core/ioc/Injection.h"
#include "game/player/model/PlayerModel.h"
#include "platform/async/Task.h"

namespace Taleon {

class IFacebookBinding;
class GameApiClient;
struct DailyRewardModel;

/// A balance changed, or the record was replaced.
class PlayerChangedEvent : public GameEvent {
public:
    static constexpr auto NAME = "playerChangedEvent";

    explicit PlayerChangedEvent(Ref<PlayerModel> player) : GameEvent(NAME), Player(std::move(player)) {}

    const Ref<PlayerModel> Player;
};

/// Holds the signed-in player's record and announces its changes. The server owns the balances: the setters only
/// bring the copy in line with what it has answered.
class PlayerService : public GameEventDispatcher {
public:
    static void Describe(Injections<PlayerService>& d);

    /// Fetches the record and measures the server's clock, without an event.
    Task<> Init();
    Task<> ReloadPlayer();
    /// After a request that changes the record and did not go through as far as this device knows: it may have been
    /// carried out with its answer lost, so the record is read again and the reader sees the balances that the
    /// server holds. Never fails; where the server does not answer, the held record stands.
    Task<> CatchUpWithServer();
    /// These two leave the held record alone.
    Task<Ref<PlayerModel>> GetPlayer();
    Task<Ref<PlayerModel>> GetPlayerById(int playerId);

    /// These three never fail.
    Task<> RequestFreeKey();
    Task<> UpdateNotificationStatus(bool active);
    Task<> UpdateSocialNetInvitation();

    /// Null until `Init`. It is replaced by reloads, so do not keep it.
    const Ref<PlayerModel>& Player() const { return _player; }
    /// Without an event.
    void SetPlayer(Ref<PlayerModel> player) { _player = std::move(player); }
    /// Always raises the event.
    void UpdatePlayer(Ref<PlayerModel> player);

    // These raise the event when the balance changes.
    void SetKeyCount(int keys) { SetBalance(_player->KeyCount, keys); }
    void SetCoinCount(int coins) { SetBalance(_player->CoinCount, coins); }
    void SetDiamonds(int diamonds) { SetBalance(_player->DiamondCount, diamonds); }
    void IncKeys(int value) { AddToBalance(_player->KeyCount, value); }
    void IncCoins(int value) { AddToBalance(_player->CoinCount, value); }
    void IncDiamonds(int value) { AddToBalance(_player->DiamondCount, value); }
    void AddDailyReward(const DailyRewardModel& reward);

    void SetLastFreeKeyTime(int time) { _player->LastFreeKeyTime = time; }
    /// Whole days from the registration to today's local midnight.
    int GetDaysSinceInstall() const;

    /// The server's clock minus the device's, in seconds.
    int TimeDelta() const { return _timeDelta; }
    void SetTimeDelta(int seconds) { _timeDelta = seconds; }
    /// The book that a notification asked to open once the home screen is up; 0 for none.
    int TargetBookAfterLoading() const { return _targetBookAfterLoading; }
    void SetTargetBookAfterLoading(int bookId) { _targetBookAfterLoading = bookId; }

    /// The handler takes a `PlayerChangedEvent` or nothing, and ends with its owner.
    template <class Owner, class Handler>
    void AddOnPlayerChanged(Owner* owner, Handler handler) {
        AddListener<PlayerChangedEvent>(PlayerChangedEvent::NAME, owner, handler);
    }
    void RemoveOnPlayerChanged(const Object* owner) { RemoveListeners(PlayerChangedEvent::NAME, owner); }

private:
    void SetBalance(int& balance, int value);
    void AddToBalance(int& balance, int value);

    Ref<GameApiClient> _apiClient;
    Ref<IFacebookBinding> _authService;
    Ref<PlayerModel> _player;
    int _timeDelta = 0;
    int _targetBookAfterLoading = 0;
};

} // namespace Taleon
