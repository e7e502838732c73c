#pragma once

#include "core/ioc/Injection.h"
#include "core/ioc/IoCContainer.h"
#include "editor/admin/usermanagement/EditorCurrencyAccrual.h"
#include "game/player/model/PlayerModel.h"
#include "platform/async/Task.h"

namespace Taleon::Editor {

class EditorApiClient;

/// Grants to players and their data-protection status, straight through the "userManagement/" requests. Request
/// errors reach the caller.
class UserManagementService final : public Object {
public:
    static void Describe(Injections<UserManagementService>& d);

    Task<bool> AccrualReward(EditorCurrencyAccrual accrual);
    Task<std::optional<PlayerModel>> GetPlayer(int playerId);
    Task<bool> UpdateGdprStatus(int playerId, int statusIndex);

private:
    Ref<EditorApiClient> _apiClient;
};

class UserManagementModule final : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon::Editor
