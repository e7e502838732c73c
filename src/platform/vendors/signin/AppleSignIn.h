#pragma once

#include "platform/async/Task.h"
#include "platform/base/Enums.h"
#include "platform/base/OrderedMap.h"

namespace Taleon {

/// Sign in with Apple, played by a stand-in.
namespace AppleSignIn {

enum class ErrorCode { UNKNOWN = 1000, CANCELED, INVALID_RESPONSE, NOT_HANDLED, FAILED };
ENUM_TABLE(ErrorCode, UNKNOWN, CANCELED, INVALID_RESPONSE, NOT_HANDLED, FAILED)

struct Error {
    ErrorCode Code = ErrorCode::UNKNOWN;
    QString Description;
};

/// One without a user is no Apple ID credential: the quick login can also yield a saved password.
struct Credential {
    QString User;
    QByteArray IdentityToken;
    QByteArray AuthorizationCode;
};

using Answer = std::variant<Credential, Error>;

bool IsPlatformSupported();
/// Asks for the full name and the e-mail address.
Task<Answer> Login();
/// Shows nothing; fails unless the player has logged in before.
Task<Answer> QuickLogin();

} // namespace AppleSignIn

/// Game Center's local player, played by a stand-in.
class GameCenter : public Object {
public:
    /// The error text, or nothing on success.
    Task<std::optional<QString>> Authenticate();
    const QString& LocalPlayerId() const { return _localPlayerId; }
    /// What a server needs to check the player's identity; nothing when that cannot be had.
    Task<std::optional<OrderedMap<QString, QString>>> FetchIdentityVerification() const;

private:
    QString _localPlayerId;
};

} // namespace Taleon
