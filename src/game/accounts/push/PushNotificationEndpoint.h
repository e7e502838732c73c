#pragma once

#include "game/base/api/GameEndpoint.h"

namespace Taleon {

/// Hands the device's push token to the server.
class PushNotificationEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    /// `deviceLang` is a lower-case language code. A failure gives false.
    Task<bool> UpdateToken(const QString& token, const QString& deviceLang);
};

} // namespace Taleon
