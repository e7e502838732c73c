#pragma once

#include "core/ioc/Injection.h"
#include "platform/async/Task.h"

namespace Taleon {

class AttachAccountService;
class AuthService;
class DialogManager;
class GameApiClient;
class IL10nService;
class PlayerProfileService;
class PlayerService;

/// Binds and unbinds Facebook with all that the player sees of it, the one-time award included. Nothing here fails.
class AttachFacebookService : public Object {
public:
    static void Describe(Injections<AttachFacebookService>& d);

    /// The callback, which may be empty, runs after a success.
    Task<> Attach(Action<> callback);
    Task<> Detach(Action<> callback);

private:
    Task<> OnAttached(Action<> callback);
    Task<> OnDetached(Action<> callback);
    Task<> GetFacebookAward();
    /// The message's "type" is Facebook.
    Task<> ShowAccountMessage(const QString& key);

    Ref<AttachAccountService> _attachAccountService;
    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _l10n;
    Ref<GameApiClient> _apiClient;
    Ref<PlayerService> _playerService;
    Ref<PlayerProfileService> _profileService;
    Ref<AuthService> _authService;
};

} // namespace Taleon
