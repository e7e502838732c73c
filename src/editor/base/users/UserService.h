#pragma once

#include "core/ioc/Injection.h"
#include "editor/base/users/User.h"
#include "platform/async/Task.h"

namespace Taleon::Editor {

class EditorApiClient;

/// Who is logged in to the editor, with which role and which books, and the answers to the editor's permission
/// questions. The pair for the automatic login is kept in the protected storage; the tokens stay in the API client.
class UserService final : public Object {
public:
    static constexpr auto AUTOLOGIN = "autologin";
    static constexpr auto AUTOPASS = "autopass";
    static constexpr auto EMAIL = "webUserEmail";

    static void Describe(Injections<UserService>& d);

    /// Logs in, stores the pair for the next start, and reads the user. Fails with the failure of the step that failed.
    Task<> Login(QString login, QString password);
    /// Logs in with the stored pair.
    Task<> Autologin();
    bool HasAutologin() const;
    /// Stores the pair, unless the same pair is stored already.
    void SaveAutologin(const QString& login, const QString& password);
    void DeleteAutologin();
    /// Forgets the stored pair, the tokens and the user.
    void Logout();

    /// Throws "not authorized" while nobody is logged in.
    const User& Current() const;
    bool IsLoggedIn() const { return _current.has_value(); }
    /// Whether the user may change the book. Throws while nobody is logged in.
    bool IsBookAllowed(int bookId) const;
    bool IsContentManager() const;
    /// Whether the user may save appearance and clothes presets of the book.
    Task<bool> CanSaveCharacterByCM(int bookId);

    Task<QList<User>> GetAllowedByBook(int bookId);
    Task<QList<User>> GetByRole(UserRole role);
    Task<QList<User>> GetByRoleEqualOrLess(UserRole role);

    /// Every later log record names the user.
    void ReconfigureLog() const;
    /// One plain address, without a display name; white space around it is allowed.
    static bool IsValidEmail(const QString& email);

    QString WebUserEmail() const;
    void SetWebUserEmail(const QString& email);

private:
    void ReadStoredPair();

    Ref<EditorApiClient> _apiClient;
    std::optional<User> _current;
    std::optional<QList<int>> _allowedBooks;
    QString _savedLogin;
    QString _savedPassword;
};

} // namespace Taleon::Editor
