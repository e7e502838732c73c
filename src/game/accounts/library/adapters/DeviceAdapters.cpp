/*
 * Both adapters build their credentials from the same device id. The device one also adds a token
 * that hashes this id with the configured key, so `Configure` has to run before `SignIn`.
 */
#include "game/accounts/library/adapters/DeviceAdapters.h"

#include "core/config/Configuration.h"
#include "core/device/DeviceInfoService.h"
#include "core/util/HashUtils.h"

namespace Taleon {

FakeAccountAdapter::FakeAccountAdapter() : _accountId(DeviceInfoService::GetDeviceUniqId()) {}

Promise<AccountCredentials> FakeAccountAdapter::SignIn() {
    co_return {_accountId, AccountType::FAKE, {}};
}

void DeviceAccountAdapter::Configure(const Ref<SceneObject>& /*container*/, const Ref<Configuration>& config) {
    _clientSecretKey = config->GetString("device.secretKey");
}

Promise<AccountCredentials> DeviceAccountAdapter::SignIn() {
    const QString deviceId = DeviceInfoService::GetDeviceUniqId();
    co_return {deviceId, AccountType::DEVICE, {{"deviceToken", GenerateToken(deviceId)}}};
}

// The id comes first, then an underscore: id `abc` with key `k1` hashes `abc_k1`.
QString DeviceAccountAdapter::GenerateToken(const QString& deviceId) const {
    return HashUtils::MakeMd5(deviceId + "_" + _clientSecretKey);
}

} // namespace Taleon
