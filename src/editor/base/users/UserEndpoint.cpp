/*
 * Turns each user query into a request under "user/" and returns the task that yields its typed
 * answer.
 */
#include "editor/base/users/UserEndpoint.h"

#include "core/util/JsonUtils.h"

namespace Taleon::Editor {

Task<UserResponse> UserEndpoint::Current() const {
    return Request<UserResponse>(ApiRequest::Create("user/current").Build());
}

Task<QList<User>> UserEndpoint::GetAllowedByBook(int bookId) const {
    return Request<QList<User>>(ApiRequest::Create("user/allowed").AddParam("bookId", QString::number(bookId)).Build());
}

// The role travels as its number, `CM` as "2" for instance, so renumbering `UserRole` changes what
// the server is asked.
Task<QList<User>> UserEndpoint::GetByRole(UserRole role) const {
    return Request<QList<User>>(
        ApiRequest::Create("user/byRole").AddParam("role", QString::number(static_cast<int>(role))).Build());
}

Task<QList<User>> UserEndpoint::GetByRoleEqualOrLess(UserRole role) const {
    return Request<QList<User>>(
        ApiRequest::Create("user/byRoleEqualOrLess").AddParam("role", QString::number(static_cast<int>(role))).Build());
}

// All ids go as JSON in the single parameter "ids", not as one parameter for each id.
Task<QList<User>> UserEndpoint::GetByIds(QList<int> ids) const {
    return Request<QList<User>>(ApiRequest::Create("user/getByIds").AddParam("ids", JsonUtils::ToJson(ids)).Build());
}

} // namespace Taleon::Editor
