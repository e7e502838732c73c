#pragma once

#include "game/base/api/GameEndpoint.h"
#include "game/player/model/PlayerModel.h"

namespace Taleon {

/// The server's player record, clock and free keys.
class PlayerEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<Ref<PlayerModel>> GetPlayer();
    Task<Ref<PlayerModel>> GetPlayerById(int playerId);
    /// The server's clock minus the device's, in seconds.
    Task<int> CalculateTimeDelta();
    /// The record after the server has decided whether a key is due.
    Task<Ref<PlayerModel>> AddFreeKey();
    Task<Ref<PlayerModel>> UpdateNotificationStatus(bool active);
    /// Never fails.
    Task<> UpdateSocialNetInvitation();
};

} // namespace Taleon
