#pragma once

#include "core/ioc/Injection.h"
#include "game/accounts/transfer/QRAuthInfo.h"
#include "game/player/service/IFacebookBinding.h"
#include "platform/async/Task.h"

namespace Taleon {

class AccountRepository;
class AuthEndpoint;
class AuthFacadeImpl;
class AuthUserService;
class Configuration;

/// Decides how the player gets signed in, and answers the rest of the game's questions about their accounts.
class AuthService : public Object, public IFacebookBinding {
public:
    static void Describe(Injections<AuthService>& d);

    /// Once, before `Login`, with the "auth" section.
    void Configure(const Ref<Configuration>& config);
    /// Logs in with the stored account. When there is none, or the server refuses it, signs in as the device and
    /// registers that if need be. A request that merely fails leaves the stored account alone and passes on.
    Task<> Login();
    /// Takes over the account of another device. When that is refused or fails, the stored account stays as it was.
    Task<> Transfer(AuthUser user);

    /// "UNKNOWN" when no account is stored.
    QString GetUserId() const;
    QRAuthInfo GetQRAuthInfo() const;
    Task<bool> DetachAll();
    Task<bool> HasBindedFacebook() override;
    /// Remembers the answer on the device.
    void UpdateAttachedFacebook(bool attached) override;

private:
    /// False when the server does not accept the stored account.
    Task<bool> Relogin();
    Task<> Authenticate();
    Task<> Authenticate(AccountType type);
    Task<> MigrateCrossPlatform(AuthUser authUser);

    Ref<AuthEndpoint> _authEndpoint;
    Ref<AuthFacadeImpl> _auth;
    Ref<AuthUserService> _authUserService;
    Ref<AccountRepository> _accountRepository;
    bool _fake = false;
};

} // namespace Taleon
