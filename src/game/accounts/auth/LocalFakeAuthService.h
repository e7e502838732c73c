#pragma once

#include "core/ioc/Injection.h"
#include "platform/async/Task.h"

namespace Taleon {

class AccountRepository;
class AuthEndpoint;
class AuthUserService;

/// The test login: signs in under any identifier, past the adapters, and registers one that the server does not know.
class LocalFakeAuthService : public Object {
public:
    static void Describe(Injections<LocalFakeAuthService>& d);

    Task<> DoLocalFakeAuth(QString accountId);

private:
    Ref<AuthEndpoint> _authEndpoint;
    Ref<AuthUserService> _authUserService;
    Ref<AccountRepository> _accountRepository;
};

} // namespace Taleon
