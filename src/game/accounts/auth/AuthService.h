#pragma once

#include "core/ioc/Injection.h"
#include "platform/async/Task.h"

namespace Taleon {

class AuthEndpoint;

/// Answers the rest of the game's questions about the player's accounts.
class AuthService : public Object {
public:
    static void Describe(Injections<AuthService>& d);

    Task<bool> HasBindedFacebook();
    /// Remembers the answer on the device.
    void UpdateAttachedFacebook(bool attached);

private:
    Ref<AuthEndpoint> _authEndpoint;
};

} // namespace Taleon
