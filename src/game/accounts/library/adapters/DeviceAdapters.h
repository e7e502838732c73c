#pragma once

#include "game/accounts/model/IAccountAdapter.h"

namespace Taleon {

/// For test logins: the device's id, with nothing to prove it.
class FakeAccountAdapter : public Object, public IAccountAdapter {
public:
    FakeAccountAdapter();

    void Configure(const Ref<SceneObject>& /*container*/, const Ref<Configuration>& /*config*/) override {}
    Promise<AccountCredentials> SignIn() override;
    Promise<> SignOut() override { return Promise<>::Resolved(); }

private:
    QString _accountId;
};

/// The account that every player starts with: the device's id, signed with a secret that the server shares.
class DeviceAccountAdapter : public Object, public IAccountAdapter {
public:
    void Configure(const Ref<SceneObject>& container, const Ref<Configuration>& config) override;
    Promise<AccountCredentials> SignIn() override;
    Promise<> SignOut() override { return Promise<>::Resolved(); }

private:
    QString GenerateToken(const QString& deviceId) const;

    QString _clientSecretKey;
};

} // namespace Taleon
