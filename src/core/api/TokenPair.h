#pragma once

#include "platform/base/Members.h"

namespace Taleon {

/// The player's tokens, with the moments at which they expire in Unix seconds of the server's clock.
/// `delta` is the server's time minus the device's. The pair is never written to the device.
struct TokenPair {
    static constexpr int REFRESH_SEC_DIFF = 60;

    QString AccessToken;
    QString RefreshToken;
    int AccessExpiresIn = 0;
    int RefreshExpiresIn = 0;

    static constexpr auto FIELDS =
        Fields(FIELD(AccessToken), FIELD(RefreshToken), FIELD(AccessExpiresIn), FIELD(RefreshExpiresIn));

    /// Less than a minute is left on the access token.
    bool ShouldRefresh(int delta) const;
    bool IsRefreshExpired(int delta) const;
};

} // namespace Taleon
