#pragma once

#include "game/accounts/model/IAccountAdapter.h"

namespace Taleon {

/// Signs in with Google. The SDK remembers the sign-in until `SignOut`.
class GoogleAccountAdapter : public Object, public IAccountAdapter {
public:
    void Configure(const Ref<SceneObject>& container, const Ref<Configuration>& config) override;
    Promise<AccountCredentials> SignIn() override;
    Promise<> SignOut() override;
};

} // namespace Taleon
