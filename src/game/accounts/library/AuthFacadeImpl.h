#pragma once

#include "core/ioc/Injection.h"
#include "game/accounts/library/IAuthFacade.h"
#include "game/accounts/model/AuthResults.h"

namespace Taleon {

class AccountAdapterManager;
class AccountRepository;
class AuthUserService;
class Configuration;
class IAccountEndpoint;

/// Joins a provider's sign-in to the server's answer, and keeps the stored game account and its providers in step.
class AuthFacadeImpl : public Object, public IAuthFacade {
public:
    static void Describe(Injections<AuthFacadeImpl>& d);

    /// Once, with the "auth" section.
    void Configure(const Ref<Configuration>& config);
    /// Signs out of every provider.
    Promise<> Logout();

    Promise<> Relogin() override;
    Promise<> Register(AccountType accountType) override;
    Promise<> Authenticate(AccountType type) override;
    Promise<> Attach(AccountType type) override;
    Promise<> Detach(AccountType type) override;
    Promise<> Revoke(AccountType type) override;
    Promise<> Replace(AccountType type) override;

    bool LoggedIn() const override;
    bool HasAccount(AccountType accountType) const override;
    Ref<std::vector<AccountType>> GetAccountList() const override;
    Ref<AuthUser> GetAuthUser() const override;

private:
    void RequireActive(AccountType type, const QString& operation) const;
    AuthUser RequireUser(const QString& operation) const;
    /// `subject` ends the log line.
    Task<AccountCredentials> SignIn(AccountType type, QString subject);
    /// Throws for a refusal.
    void Store(const AuthResult& result);

    Ref<AccountAdapterManager> _adapterManager;
    Ref<IAccountEndpoint> _endpoint;
    Ref<AccountRepository> _accountRepository;
    Ref<AuthUserService> _authUserService;
    QList<AccountType> _activeAccountTypes;
};

} // namespace Taleon
