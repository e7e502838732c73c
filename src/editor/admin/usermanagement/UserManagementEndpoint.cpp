/*
 * Turns each user-management call into one request: the arguments become text parameters, and the
 * reply is read as a bool or an optional player. No method checks its arguments, so what the
 * caller passes is what goes out.
 */
#include "editor/admin/usermanagement/UserManagementEndpoint.h"

namespace Taleon::Editor {

// The names come in the order in which `EnumValues` yields the types, so a position in this list
// is not necessarily the enum's number.
QStringList AccrualTypeUtils::GetNames() {
    QStringList names;
    for (const AccrualType type : EnumValues<AccrualType>()) {
        names << EnumName(type);
    }
    return names;
}

Task<bool> UserManagementEndpoint::AccrualReward(EditorCurrencyAccrual accrual) const {
    // Both enums travel as their underlying numbers, not their names, so renumbering an enumerator
    // changes what the request says.
    return Request<bool>(ApiRequest::Create("userManagement/accrualReward")
                             .AddParam("playerId", QString::number(accrual.PlayerId))
                             .AddParam("keysCount", QString::number(accrual.KeysCount))
                             .AddParam("diamondsCount", QString::number(accrual.DiamondsCount))
                             .AddParam("accrualType", QString::number(static_cast<int>(accrual.AccrualType)))
                             .AddParam("accrualValue", accrual.AccrualValue)
                             .AddParam("awardType", QString::number(static_cast<int>(accrual.AwardType)))
                             .Build());
}

Task<std::optional<PlayerModel>> UserManagementEndpoint::GetPlayer(int playerId) const {
    return Request<std::optional<PlayerModel>>(
        ApiRequest::Create("userManagement/getPlayer").AddParam("playerId", QString::number(playerId)).Build());
}

Task<bool> UserManagementEndpoint::UpdateGdprStatus(int playerId, int statusIndex) const {
    return Request<bool>(ApiRequest::Create("userManagement/updateGdprStatus")
                             .AddParam("playerId", QString::number(playerId))
                             .AddParam("statusIndex", QString::number(statusIndex))
                             .Build());
}

} // namespace Taleon::Editor
