#include "game/accounts/auth/UserSelectDialog.h"

#include "core/device/DeviceInfoService.h"

namespace Taleon {

void UserSelectDialog::Describe(Describer<UserSelectDialog>& d) {
    d.Template("UI/Dialog/Welcome/pfUserSelectDialog@embededsync").Fog(DARK_FOG);
    d.OnClick("User1Button", &UserSelectDialog::OnUserButtonClick<1>);
    d.OnClick("User2Button", &UserSelectDialog::OnUserButtonClick<2>);
    d.OnClick("User3Button", &UserSelectDialog::OnUserButtonClick<3>);
    d.OnClick("User4Button", &UserSelectDialog::OnUserButtonClick<4>);
    d.OnClick("DeviceIdButton", &UserSelectDialog::OnDeviceIdButtonClick);
    d.Created(&UserSelectDialog::Init);
}

void UserSelectDialog::OnDeviceIdButtonClick() {
    _callback(DeviceInfoService::GetDeviceUniqId());
}

} // namespace Taleon
