#pragma once

#include "game/accounts/model/AuthResults.h"
#include "platform/async/Promise.h"

namespace Taleon {

/// What the account library needs of the server. A refusal comes back as a result code; only a failed call rejects.
class IAccountEndpoint {
public:
    virtual ~IAccountEndpoint() = default;

    virtual Promise<AuthResult> Register(AccountCredentials credentials) = 0;
    virtual Promise<AuthResult> Authenticate(AccountCredentials credentials) = 0;
    virtual Promise<LoginResult> Login(QString accountLogin, QString accountPassword) = 0;
    virtual Promise<AttachResult> Attach(QString authUserId, AccountCredentials credentials) = 0;
    virtual Promise<bool> Detach(QString authUserId, AccountType accountType) = 0;
    virtual Promise<AuthResult> Replace(QString authUserId, AccountCredentials credentials) = 0;
    virtual Promise<bool> Revoke(AccountType accountType, AccountCredentials credentials) = 0;
};

} // namespace Taleon
