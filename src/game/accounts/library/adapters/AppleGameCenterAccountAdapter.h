#pragma once

#include "game/accounts/model/IAccountAdapter.h"
#include "platform/base/Ref.h"

namespace Taleon {

class AdapterException;
class Component;
class GameCenter;

/// Signs in as Game Center's local player, once a run. Game Center may never answer, so a watch ends the attempt.
class AppleGameCenterAccountAdapter : public Object, public IAccountAdapter {
public:
    void Configure(const Ref<SceneObject>& container, const Ref<Configuration>& config) override;
    Promise<AccountCredentials> SignIn() override;
    Promise<> SignOut() override { return Promise<>::Resolved(); }

private:
    Task<> Authenticate();
    /// With the identity-verification parameters, when they could be had.
    void OnResponse(const std::optional<OrderedMap<QString, QString>>& parameters);
    void InvokeError(const AdapterException& exception);
    /// The attempt's promise, which the caller settles.
    Promise<AccountCredentials> EndAttempt();

    Ref<SceneObject> _container;
    Ref<GameCenter> _gameCenter;
    Ref<Component> _watcher;
    std::optional<Promise<AccountCredentials>> _promise;
    std::optional<AccountCredentials> _result;
};

} // namespace Taleon
