#pragma once

#include "core/api/IApiTokenResolver.h"
#include "core/ioc/Injection.h"

namespace Taleon {

class AuthEndpoint;
class AuthUserService;

/// Gets new tokens by logging in with the stored account. Rejects with `TokenException` when that cannot be done.
class TaleonTokenResolver : public Object, public IApiTokenResolver {
public:
    static void Describe(Injections<TaleonTokenResolver>& d);

    Promise<bool> Resolve() override;

private:
    Ref<AuthUserService> _authUserService;
    /// Lazy, because the endpoint needs the client that needs this resolver.
    IoCProvider<AuthEndpoint> _authEndpoint;
};

} // namespace Taleon
