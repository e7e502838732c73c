#pragma once

#include "platform/base/Enums.h"
#include "platform/base/Members.h"

namespace Taleon::Editor {

/// What an editor user may do. A lower value has more rights.
enum class UserRole { ADMIN = 0, REVIEWER = 1, CM = 2, EDITOR = 3, LIMITED_EDITOR = 4 };
ENUM_TABLE(UserRole, ADMIN, REVIEWER, CM, EDITOR, LIMITED_EDITOR)

namespace UserRoleExtensions {

/// Whether `self` has at least the rights of `other`.
constexpr bool IsGreaterOrEquals(UserRole self, UserRole other) {
    return static_cast<int>(other) >= static_cast<int>(self);
}

} // namespace UserRoleExtensions

/// One person who works in the editor.
struct User {
    int Id = 0;
    QString Login;
    QString FirstName;
    QString LastName;
    UserRole Role = UserRole::LIMITED_EDITOR;

    static constexpr auto FIELDS = Fields(FIELD(Id), FIELD(Login), FIELD(FirstName), FIELD(LastName), FIELD(Role));
};

/// The logged-in user, and the books that they may change.
struct UserResponse {
    Taleon::Editor::User User;
    std::optional<QList<int>> BookIds;

    static constexpr auto FIELDS = Fields(FIELD(User), FIELD(BookIds));
};

} // namespace Taleon::Editor
