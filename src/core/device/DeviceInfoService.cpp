/*
 * Gives out the device's identity and extends the collected device facts by the position of the
 * safe area. The advertising identifier is derived from the device id, so both depend on the same
 * system value. The extended record is filled completely by its constructor and can be printed as
 * one line.
 */
#include "core/device/DeviceInfoService.h"

#include "platform/async/FrameClock.h"
#include "platform/device/Application.h"
#include "platform/device/SystemInfo.h"
#include "platform/scene/Scene.h"

#include <QUuid>

namespace Taleon {

QString DeviceInfoService::GetDeviceUniqId() {
    return SystemInfo::DeviceUniqueIdentifier();
}

void DeviceInfoService::GetDeviceAdvertisingIdentifierAsync(Action<QString, bool> onSuccess, Action<QString> onError) {
    // The callbacks are moved into the closure because they run after this method has returned, so
    // whatever they refer to must still exist then. `onError` may be empty, but `onSuccess` is
    // called unchecked and must be set.
    FrameClock::Add(FramePhase::UPDATE, [onSuccess = std::move(onSuccess), onError = std::move(onError)] {
        if (Application::IsMobilePlatform()) {
            // A version 5 UUID is computed from its input, so the same device id gives the same
            // identifier on each call.
            onSuccess(QUuid::createUuidV5(QUuid(), GetDeviceUniqId()).toString(QUuid::WithoutBraces), true);
        } else if (onError) {
            onError("This platform has no advertising identifier");
        }
        return false;
    });
}

// The base is filled before the offsets, which come from further reads of the safe area. The casts
// cut off fractions, so 44.7 becomes 44.
Device::DeviceInfo::DeviceInfo()
    : Taleon::DeviceInfo(Collect()),
      ScreenSafeAreaOffsetX(static_cast<int>(Screen::SafeArea().X)),
      ScreenSafeAreaOffsetY(static_cast<int>(Screen::SafeArea().Y)) {}

// Not every field is printed: the device name, aspect ratio, network, dpi and storage flags are
// left out.
QString Device::DeviceInfo::ToString() const {
    QString text;
    QTextStream(&text) << "DeviceInfo{deviceModel='" << DeviceModel << "', deviceType='" << DeviceType
                       << "', deviceUniqueIdentifier='" << DeviceUniqueIdentifier << "', graphicsDeviceName='"
                       << GraphicsDeviceName << "', graphicsMemorySize=" << GraphicsMemorySize
                       << ", graphicsShaderLevel=" << GraphicsShaderLevel << ", systemMemorySize=" << SystemMemorySize
                       << ", screenWidth=" << ScreenWidth << ", screenHeight=" << ScreenHeight
                       << ", screenSafeAreaWidth=" << ScreenSafeAreaWidth
                       << ", screenSafeAreaHeight=" << ScreenSafeAreaHeight
                       << ", screenSafeAreaOffsetX=" << ScreenSafeAreaOffsetX
                       << ", screenSafeAreaOffsetY=" << ScreenSafeAreaOffsetY << ", graphicsDeviceVersion='"
                       << GraphicsDeviceVersion << "', operatingSystem='" << OperatingSystem
                       << "', processorCount=" << ProcessorCount << ", processorFrequency=" << ProcessorFrequency
                       << ", processorType='" << ProcessorType << "', graphicsDeviceId=" << GraphicsDeviceId
                       << ", graphicsDeviceVendor='" << GraphicsDeviceVendor
                       << "', graphicsDeviceVendorId=" << GraphicsDeviceVendorId << "}";
    return text;
}

} // namespace Taleon
