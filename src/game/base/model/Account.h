#pragma once

#include "platform/base/Enums.h"
#include "platform/base/Members.h"
#include "platform/base/OrderedMap.h"

namespace Taleon {

/// The providers with which a player can sign in. Sent and stored as the number.
enum class AccountType { FAKE, DEVICE, GOOGLE_PLAY_GAMES, APPLE_GAME_CENTER, FACEBOOK, VK, APPLE, GOOGLE };
ENUM_TABLE(AccountType, FAKE, DEVICE, GOOGLE_PLAY_GAMES, APPLE_GAME_CENTER, FACEBOOK, VK, APPLE, GOOGLE)

/// The credentials of the game account. They belong in the protected storage, and never in a log.
struct AuthUser {
    QString Id;
    QString Login;
    QString Password;

    static constexpr auto FIELDS = Fields(FIELD(Id), FIELD(Login), FIELD(Password));

    bool operator==(const AuthUser&) const = default;
};

/// What a sign-in with a provider yields.
struct AccountCredentials {
    /// The account's id at the provider.
    QString AccountLogin;
    Taleon::AccountType AccountType = Taleon::AccountType::FAKE;
    /// The provider's own form fields; an absent value is not sent.
    OrderedMap<QString, std::optional<QString>> AccountParams;

    /// Throws `ArgumentException` for a key that is already there.
    void AddParam(const QString& key, const std::optional<QString>& value) { AccountParams.Add(key, value); }
};

} // namespace Taleon
