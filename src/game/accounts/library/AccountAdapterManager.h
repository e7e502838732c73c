#pragma once

#include "core/ioc/Injection.h"
#include "game/accounts/model/IAccountAdapter.h"

namespace Taleon {

class AccountAdapterFactory;

/// Signs in and out by account type. A sign-in ends with credentials or with a `SignInException`.
class AccountAdapterManager : public Component {
public:
    static void Describe(Injections<AccountAdapterManager>& d);

    void Configure(const Ref<Configuration>& config);
    /// These two fail with `KeyNotFoundException` for a type that has no adapter.
    Promise<AccountCredentials> SignIn(AccountType accountType);
    Promise<> SignOut(AccountType accountType);
    Promise<> SignOutAll();

private:
    Ref<AccountAdapterFactory> _factory;
};

} // namespace Taleon
