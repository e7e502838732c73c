#pragma once

#include "platform/async/Task.h"

namespace Taleon {

/// What the player's start asks of the accounts: whether a Facebook account is bound to this player. The accounts'
/// `AuthService` binds it.
class IFacebookBinding {
public:
    virtual ~IFacebookBinding() = default;

    virtual Task<bool> HasBindedFacebook() = 0;
    virtual void UpdateAttachedFacebook(bool attached) = 0;
};

} // namespace Taleon
