/*
 * Keeps the signed-in user, the books they may change, and the login and password stored for the
 * next start. The stored pair is read after injection; `Login` then signs in, stores the pair and
 * fetches the user, on whom the role and book checks rely. `Logout` clears all of it. The user
 * lists are not kept here: each call asks the endpoint again.
 */
#include "editor/base/users/UserService.h"

#include "core/logging/LoggerConfigurator.h"
#include "editor/base/api/EditorApiClient.h"
#include "editor/base/users/UserEndpoint.h"
#include "platform/storage/ProtectedStorage.h"
#include "platform/storage/StoredSettings.h"

#include <QRegularExpression>

namespace Taleon::Editor {
namespace {

constexpr auto NOT_AUTHORIZED = "not authorized";

} // namespace

void UserService::Describe(Injections<UserService>& d) {
    d.Inject(&UserService::_apiClient);
    d.Injected(&UserService::ReadStoredPair);
}

// A value that is not stored becomes an empty string, which `HasAutologin` counts as having no
// pair.
void UserService::ReadStoredPair() {
    _savedLogin = ProtectedStorage::Get(AUTOLOGIN).value_or(QString());
    _savedPassword = ProtectedStorage::Get(AUTOPASS).value_or(QString());
}

// The steps build on each other: an exception from the sign-in leaves the stored pair as it was,
// and `ReconfigureLog` reads the user set just before it.
Task<> UserService::Login(QString login, QString password) {
    co_await _apiClient->Login(login, password);
    SaveAutologin(login, password);
    const UserResponse answer = co_await _apiClient->User()->Current();
    _current = answer.User;
    _allowedBooks = answer.BookIds;
    ReconfigureLog();
}

// Does not check that there is a pair; `HasAutologin` tells that beforehand.
Task<> UserService::Autologin() {
    return Login(_savedLogin, _savedPassword);
}

bool UserService::HasAutologin() const {
    return !_savedLogin.isEmpty() && !_savedPassword.isEmpty();
}

void UserService::SaveAutologin(const QString& login, const QString& password) {
    // A pair that differs replaces the stored one, so that the next start never signs in somebody else.
    if (login == _savedLogin && password == _savedPassword) {
        return;
    }
    ProtectedStorage::Set(AUTOLOGIN, login);
    ProtectedStorage::Set(AUTOPASS, password);
    _savedLogin = login;
    _savedPassword = password;
}

void UserService::DeleteAutologin() {
    ProtectedStorage::Delete(AUTOLOGIN);
    ProtectedStorage::Delete(AUTOPASS);
    _savedLogin.clear();
    _savedPassword.clear();
}

void UserService::Logout() {
    DeleteAutologin();
    _apiClient->Logout();
    _current.reset();
    _allowedBooks.reset();
}

// The reference points into `_current`, which `Logout` empties, so copy what is needed across a
// `co_await`.
const User& UserService::Current() const {
    if (!_current) {
        throw Exception(NOT_AUTHORIZED);
    }
    return *_current;
}

bool UserService::IsBookAllowed(int bookId) const {
    if (!_current || !_allowedBooks) {
        throw Exception(NOT_AUTHORIZED);
    }
    // `ADMIN` (0) and `REVIEWER` (1) pass for any book; `CM` (2) and the roles after it need the
    // book's id in their list.
    return UserRoleExtensions::IsGreaterOrEquals(_current->Role, UserRole::REVIEWER) || _allowedBooks->contains(bookId);
}

bool UserService::IsContentManager() const {
    return Current().Role == UserRole::CM;
}

// Any role but `CM` gets true without a request; a content manager must be among the users allowed
// for the book.
Task<bool> UserService::CanSaveCharacterByCM(int bookId) {
    if (!IsContentManager()) {
        co_return true;
    }
    // Copied before the wait, as the user may have logged out by the time the answer comes.
    const int me = Current().Id;
    const QList<User> allowed = co_await GetAllowedByBook(bookId);
    co_return std::ranges::any_of(allowed, [me](const User& user) { return user.Id == me; });
}

Task<QList<User>> UserService::GetAllowedByBook(int bookId) {
    return _apiClient->User()->GetAllowedByBook(bookId);
}

Task<QList<User>> UserService::GetByRole(UserRole role) {
    return _apiClient->User()->GetByRole(role);
}

Task<QList<User>> UserService::GetByRoleEqualOrLess(UserRole role) {
    return _apiClient->User()->GetByRoleEqualOrLess(role);
}

void UserService::ReconfigureLog() const {
    LoggerConfigurator::AddParam("user", Current().Login);
}

// Spaces around the address are ignored, but only in the check: the caller's string keeps them. A
// domain without a dot passes, as in "ann@host", while "ann..b@host" fails because an atom may not
// be empty.
bool UserService::IsValidEmail(const QString& email) {
    // The address part of a mailbox: dot-separated atoms before and after the "@", with no display name.
    static const QRegularExpression ADDRESS(
        R"(^[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*)"
        R"(@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*$)");
    const QString trimmed = email.trimmed();
    return !trimmed.endsWith('.') && ADDRESS.match(trimmed).hasMatch();
}

QString UserService::WebUserEmail() const {
    return StoredSettings::GetString(EMAIL);
}

void UserService::SetWebUserEmail(const QString& email) {
    StoredSettings::SetString(EMAIL, email);
}

} // namespace Taleon::Editor
