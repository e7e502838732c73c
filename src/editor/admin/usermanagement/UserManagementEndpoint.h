#pragma once

#include "editor/admin/usermanagement/EditorCurrencyAccrual.h"
#include "editor/base/api/EditorEndpoint.h"
#include "game/player/model/PlayerModel.h"

namespace Taleon::Editor {

/// The "userManagement/" paths of the editor API: grants to players and their data-protection status.
class UserManagementEndpoint final : public EditorEndpoint {
public:
    using EditorEndpoint::EditorEndpoint;

    /// False when the server refused the grant.
    Task<bool> AccrualReward(EditorCurrencyAccrual accrual) const;
    /// None when no player has the id.
    Task<std::optional<PlayerModel>> GetPlayer(int playerId) const;
    /// False when no player has the id.
    Task<bool> UpdateGdprStatus(int playerId, int statusIndex) const;
};

} // namespace Taleon::Editor
