#pragma once

#include "editor/base/api/EditorEndpoint.h"
#include "editor/base/users/User.h"

namespace Taleon::Editor {

/// The "user/" paths of the editor API.
class UserEndpoint final : public EditorEndpoint {
public:
    using EditorEndpoint::EditorEndpoint;

    Task<UserResponse> Current() const;
    /// The users who may change the book.
    Task<QList<User>> GetAllowedByBook(int bookId) const;
    Task<QList<User>> GetByRole(UserRole role) const;
    /// The users that the server offers for this role: those with the role or fewer rights.
    Task<QList<User>> GetByRoleEqualOrLess(UserRole role) const;
    Task<QList<User>> GetByIds(QList<int> ids) const;
};

} // namespace Taleon::Editor
