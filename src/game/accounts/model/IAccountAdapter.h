#pragma once

#include "game/base/model/Account.h"
#include "platform/async/Promise.h"

namespace Taleon {

class Configuration;
class SceneObject;

/// Signs in with one provider.
class IAccountAdapter {
public:
    virtual ~IAccountAdapter() = default;

    /// Called once, before any sign-in, with the adapter manager's object and the "auth" section.
    virtual void Configure(const Ref<SceneObject>& container, const Ref<Configuration>& config) = 0;
    /// When the player breaks it off, rejects with an `AdapterException` whose `Cancelled` is set.
    virtual Promise<AccountCredentials> SignIn() = 0;
    virtual Promise<> SignOut() = 0;
};

} // namespace Taleon
