#pragma once

#include "platform/base/Members.h"

namespace Taleon {

/// The device facts that the game logs and sends to analytics at start. Memory is in megabytes, sizes in pixels.
struct DeviceInfo {
    static DeviceInfo Collect();

    QString DeviceModel;
    QString DeviceName;
    QString DeviceType;
    QString DeviceUniqueIdentifier;
    QString GraphicsDeviceName;
    int GraphicsMemorySize = 0;
    int GraphicsShaderLevel = 0;
    int SystemMemorySize = 0;
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    int ScreenSafeAreaWidth = 0;
    int ScreenSafeAreaHeight = 0;
    QString GraphicsDeviceVersion;
    QString OperatingSystem;
    int ProcessorCount = 0;
    int ProcessorFrequency = 0;
    QString ProcessorType;
    int GraphicsDeviceId = 0;
    QString GraphicsDeviceVendor;
    int GraphicsDeviceVendorId = 0;
    QString AspectRatio;
    QString Network;
    float Dpi = 0;
    bool CanReadExternalStorage = false;
    bool CanWriteExternalStorage = false;

    static constexpr auto FIELDS = Fields(
        FIELD(DeviceModel), FIELD(DeviceName), FIELD(DeviceType), FIELD(DeviceUniqueIdentifier),
        FIELD(GraphicsDeviceName), FIELD(GraphicsMemorySize), FIELD(GraphicsShaderLevel), FIELD(SystemMemorySize),
        FIELD(ScreenWidth), FIELD(ScreenHeight), FIELD(ScreenSafeAreaWidth), FIELD(ScreenSafeAreaHeight),
        FIELD(GraphicsDeviceVersion), FIELD(OperatingSystem), FIELD(ProcessorCount), FIELD(ProcessorFrequency),
        FIELD(ProcessorType), FIELD(GraphicsDeviceId), FIELD(GraphicsDeviceVendor), FIELD(GraphicsDeviceVendorId),
        FIELD(AspectRatio), FIELD(Network), FIELD(Dpi), FIELD(CanReadExternalStorage), FIELD(CanWriteExternalStorage));
};

namespace AspectRatioUtils {

constexpr auto UNKNOWN = "unknown";

/// The name of a common screen ratio, such as "9x16".
QString GetAspectRatio(int width, int height);

} // namespace AspectRatioUtils
} // namespace Taleon
