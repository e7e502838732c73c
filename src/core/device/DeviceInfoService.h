#pragma once

#include "core/device/DeviceInfo.h"
#include "platform/base/Ref.h"

namespace Taleon {

/// The device's identity, for the device account and for advertising.
namespace DeviceInfoService {

QString GetDeviceUniqId();
/// Answers on a later frame with the id and whether tracking is allowed. Only phones have such an id.
void GetDeviceAdvertisingIdentifierAsync(Action<QString, bool> onSuccess, Action<QString> onError);

} // namespace DeviceInfoService

namespace Device {

/// The device's facts and the corner of its safe area, as they were when this was made.
struct DeviceInfo : Taleon::DeviceInfo {
    DeviceInfo();

    QString ToString() const;

    int ScreenSafeAreaOffsetX;
    int ScreenSafeAreaOffsetY;
};

} // namespace Device
} // namespace Taleon
