#pragma once

#include "game/base/api/GameEndpoint.h"
#include "game/base/model/Account.h"
#include "game/player/model/PlayerProfile.h"

namespace Taleon {

/// The server's profile of the player.
class PlayerProfileEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    /// Null when no such account is linked.
    Task<Ref<PlayerProfile>> Get(AccountType accountType);
    Task<Ref<PlayerProfileContent>> LoadProfileContent();
    Task<> UpdateProfileContent(const PlayerProfileContent& profileContent);
};

} // namespace Taleon
