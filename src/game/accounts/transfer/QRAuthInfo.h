#pragma once

#include "game/base/model/Account.h"
#include "platform/base/Ref.h"

namespace Taleon {

/// The text of the QR code that carries an account to another device. It holds the password: never log it.
class QRAuthInfo {
public:
    /// Of no user, the text is empty.
    explicit QRAuthInfo(const Ref<Taleon::AuthUser>& user);
    /// Throws `FormatException` for a text that is no reversed Base64.
    explicit QRAuthInfo(const QString& text);

    const QString& QRInfo() const { return _qrInfo; }
    /// The account that a text was read as; null when it lacks a value.
    const Ref<Taleon::AuthUser>& AuthUser() const { return _authUser; }

private:
    QString _qrInfo;
    Ref<Taleon::AuthUser> _authUser;
};

} // namespace Taleon
