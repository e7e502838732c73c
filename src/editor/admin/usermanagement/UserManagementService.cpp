/*
 * Passes grants, player lookups and status changes on to the endpoint that the injected API client
 * supplies, and hands back the endpoint's task unchanged.
 */
#include "editor/admin/usermanagement/UserManagementService.h"

#include "editor/admin/usermanagement/UserManagementEndpoint.h"
#include "editor/base/api/EditorApiClient.h"

namespace Taleon::Editor {

void UserManagementService::Describe(Injections<UserManagementService>& d) {
    d.Inject(&UserManagementService::_apiClient);
}

Task<bool> UserManagementService::AccrualReward(EditorCurrencyAccrual accrual) {
    // The grant arrived by value, so it can be moved on: the caller's own copy is not touched.
    return _apiClient->UserManagement()->AccrualReward(std::move(accrual));
}

Task<std::optional<PlayerModel>> UserManagementService::GetPlayer(int playerId) {
    return _apiClient->UserManagement()->GetPlayer(playerId);
}

Task<bool> UserManagementService::UpdateGdprStatus(int playerId, int statusIndex) {
    return _apiClient->UserManagement()->UpdateGdprStatus(playerId, statusIndex);
}

void UserManagementModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<UserManagementService>();
}

} // namespace Taleon::Editor
